#pragma once
// One table: its seats, spectators and owner, and the hand being played on it. The table
// answers its own requests and pushes what changed to everyone at it; its bots play through
// the same operations as the players.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio.hpp>

#include "Protocol.h"
#include "Rules.h"
#include "Tiles.h"

namespace okey::devserver {

class World;
struct Account;

struct TableOptions {
    std::string name;
    double gameCost = 0;
    double riskAmount = 0;
    bool isQuick = false;
    bool isSecure = false;
    bool isGostergeli = false;
    int turnCount = 0;
};

struct Hand {
    std::string uid;  // the hand's unique id
    Indicator indicator;
    std::array<std::vector<int>, SEATS> tiles;
    std::array<std::vector<int>, SEATS> ground;  // each seat's discards, bottom first
    std::vector<int> deck;                       // drawn from the back
    int turn = -1;
    int starter = -1;
    int lastThrower = -1;             // whose discards are the take pile
    bool taken = false;               // the seat to play holds 15 tiles
    std::array<bool, SEATS> moved{};  // made a take or a throw this hand
    std::array<bool, SEATS> doubled{};
    std::array<bool, SEATS> shown{};      // showed the indicator
    std::array<int, SEATS> idleTurns{};   // turns in a row the server played for it
    std::array<Account*, SEATS> dealt{};  // who paid a stake into the pot, also after leaving
    double pot = 0;
    double turnEnds = 0;  // on the world's clock
};

class Table : public std::enable_shared_from_this<Table> {
public:
    Table(World& world, int id, int roomId, TableOptions options);
    ~Table();

    int id() const { return id_; }
    int roomId() const { return roomId_; }
    const TableOptions& options() const { return options_; }
    const std::optional<Hand>& hand() const { return hand_; }
    int handNumber() const { return handNumber_; }
    // Lets tests play a hand to the end of the deck: the bots then never finish.
    void setBotsFinishForTests(bool finish) { botsFinish_ = finish; }
    int seatOf(const Account& a) const;
    int seatedCount() const;
    bool hasPeople() const;  // a player who is not a bot sits, watches or is awaited back
    Account* seat(int s) const { return s >= 0 && s < SEATS ? seats_[static_cast<std::size_t>(s)] : nullptr; }
    Json listRecord() const;  // the table as the table list shows it

    // Seats and watchers.
    void create(Account& owner);
    void join(Account& a, std::optional<int> pos, bool autoSit);
    void sit(Account& a, const Json& m);
    void leave(Account& a, int result);  // result of the "aag" sent to it (-1: none)
    void start(Account& a);
    void dropped(Account& a);   // the connection went; its seat waits in a running hand
    void returned(Account& a);  // reconnected in time
    Json restoreFields(const Account& a) const;

    // The hand.
    void take(Account& a, const Json& m);
    void throwTile(Account& a, const Json& m);
    void finish(Account& a, const Json& m);
    void goDouble(Account& a);
    void showIndicator(Account& a, const Json& m);
    void idleCheck(Account& a);
    void chat(Account& a, const Json& m);

    // Plays the current turn as the server does for an idle player.
    void playIdleTurn();
    // For tests that set up a hand of their own.
    Hand* handForTests() { return hand_ ? &*hand_ : nullptr; }

private:
    Json record(const Account& a, int seat) const;
    Json players() const;
    Json spectators() const;
    void toAll(const Json& m) const;
    void toOthers(const Account& except, const Json& m) const;
    int firstFreeSeat() const;
    int nextSeat(int from) const;
    int prevSeat(int from) const;
    double turnSeconds() const;
    void after(asio::steady_timer& timer, double seconds, void (Table::*then)());

    // One line of the table's story in the server's log.
    void note(const std::string& line) const;
    std::string who(int seat) const;
    static std::string signedChips(double v);  // "+300", "-12.50"
    int stakesInPot() const;

    int takeCode(const Account& a, std::int64_t from) const;
    int doTake(int seat, int from);  // the taken tile
    void doThrow(int seat, int tile, int result);
    void deal();
    void startTurn(int seat);
    void endHand();
    void endByEmptyDeck();
    std::string payStakesBack();  // what moved, for the log
    void scheduleFill();
    void scheduleStart();
    void fillWithBots();
    void autoStart();
    void turnTimeUp();
    void botMove();
    void removeFromTable(Account& a);
    void pickOwner();

    World& world_;
    int id_;
    int roomId_;
    TableOptions options_;
    std::array<Account*, SEATS> seats_{};
    std::vector<Account*> spectators_;
    int ownerSeat_ = -1;
    int handNumber_ = 0;
    int lastStarter_ = -1;
    std::optional<Hand> hand_;
    bool botsFinish_ = true;
    asio::steady_timer turnTimer_;
    asio::steady_timer botTimer_;
    asio::steady_timer startTimer_;
    asio::steady_timer fillTimer_;
};

}  // namespace okey::devserver
