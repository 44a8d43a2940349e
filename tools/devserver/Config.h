#pragma once
// How a server run is set up: the command line and the settings file give these values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace okey::devserver {

struct Config {
    std::string host = "127.0.0.1";
    int port = 12044;                  // 0: any free port
    int bots = 3;                      // bots that fill a table's free seats (0-3)
    std::uint64_t seed = 1;            // the deals follow from it
    double think = 1.0;                // a bot's pause before each move, seconds
    double fill = 3.0;                 // wait before bots take the free seats
    double turn = 0;                   // every turn's time; 0: the table's own (10 s quick, 25 s normal, +10 s first)
    double keep = 60;                  // how long a dropped player's seat is kept in a running hand
    double next = 8;                   // pause between the end of a hand and the next deal
    double start = 10;                 // automatic start with four players or a bot owner
    std::size_t maxFrame = 256 << 10;  // a longer frame drops the client (an error report of 300 log lines fits)
    int maxConnections = 256;          // connections past this are closed as they come
    double signInWait = 30;            // a connection that has not signed in by then is closed
    std::string secret;                // the application secret of the sign-in digest
    int dailyDay = 0;        // 0: each account's own daily-bonus counter; N: every sign-in offers day N; -1: none
    bool botsFinish = true;  // false: bots never lay out a hand, so hands run to the empty deck
    bool quiet = false;      // only errors in the log
};

// Parses the command line; an error text for a bad argument. `--config FILE` reads the
// secret from the client's settings file ("app_secret = ..."); KESTROVA_APP_SECRET overrides it.
struct ParsedArgs {
    std::optional<Config> config;
    std::string error;
    bool help = false;
};
ParsedArgs parseArgs(const std::vector<std::string>& args);
std::string usage();
// The value of `key` in a settings file of "key = value" lines, or none.
std::optional<std::string> settingFromFile(const std::string& path, const std::string& key);

}  // namespace okey::devserver
