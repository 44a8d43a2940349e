// The server's log tells a hand as a person follows it: the deal, each take and from where,
// each throw by its tile, a double, the indicator, finishes accepted and refused, a turn the
// server played and the chips that moved.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>

#include "server/TablePlay.h"

namespace okey::devserver::testing {
namespace {

// The log goes to the standard error stream, a line per write: kept here while the server runs.
class CapturedLog {
public:
    CapturedLog() { ::testing::internal::CaptureStderr(); }
    std::string text() { return ::testing::internal::GetCapturedStderr(); }
};

TEST(TableLogTest, AHandCanBeFollowedInTheLog) {
    CapturedLog log;
    {
        Config c = playingConfig(3, 0.3);  // A lets its first turn run out
        c.quiet = false;
        c.seed = 3;
        ServerThread server(c);
        Client a(server.port());
        ASSERT_TRUE(a.signIn("1001", "Ayla K."));
        a.send(tableRequest(100));
        ScriptedPlayer p(a);
        bool idled = false;
        const auto end = std::chrono::steady_clock::now() + 60s;
        while (p.handsEnded < 3 && std::chrono::steady_clock::now() < end) {
            ASSERT_TRUE(a.pump(10));
            for (const auto& m : std::exchange(a.inbox, {})) {
                const std::string k = m.value("k", "");
                if (k == "cac") {
                    a.send({{"k", "bad"}});
                    a.send({{"k", "bae"}, {"thrownTile", 0}, {"hand", Json::array()}});
                }
                // The first time the turn comes, A lets it run out.
                if (k == "bab" && !idled && m.value("nextPos", -1) == p.seat) {
                    idled = true;
                    continue;
                }
                p.on(m);
            }
        }
        EXPECT_EQ(p.handsEnded, 3);
    }
    const std::string text = log.text();
    const char* lines[] = {
        R"(table \d+: hand h\d+-1 dealt to Ayla K\., .+; indicator (red|blue|black|yellow) \d+, okey \w+ \d+; .+ starts)",
        R"(table \d+: chips: each player -100 into the pot, now 400)",
        R"(table \d+: .+ \(seat \d\) took (red|blue|black|yellow) \d+ from the deck, \d+ left)",
        R"(table \d+: .+ \(seat \d\) threw ((red|blue|black|yellow) \d+|fake okey).*; .+ \(seat \d\) to play)",
        R"(table \d+: Ayla K\. \(seat 0\) went double)",
        R"(table \d+: .+ \(seat \d\) showed the indicator (red|blue|black|yellow) \d+)",
        R"(table \d+: chips: .+ Bot \+300, Ayla K\. -100, .+ -100, .+ -100)",
        R"(table \d+: Ayla K\. asked to finish: refused, .+)",
        R"(table \d+: Ayla K\. \(seat 0\) let the turn run out; the server plays it)",
        R"(table \d+: Ayla K\. \(seat 0\) threw .+, played by the server)",
        R"(table \d+: .+ finished hand h\d+-\d+.*: accepted|table \d+: hand h\d+-\d+ ended with the deck empty)",
        R"(table \d+: chips: .+ [+-]\d+)",
    };
    for (const char* line : lines) EXPECT_TRUE(std::regex_search(text, std::regex(line))) << "no line like: " << line;
    if (HasFailure()) std::cout << text.substr(0, 6000);
}

}  // namespace
}  // namespace okey::devserver::testing
