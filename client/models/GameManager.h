#pragma once
// The client's copy of the one table the player sits at or watches, and of the hand played there.
// Driven only by the table replies and pushes and by the reconnect reply; it answers with post
// events, table messages and sounds, and calls the table view and the rack through GameLayers
// when they exist. The seats are four optional players and the spectators a list with one
// record per player, so the table cannot hold more than it can be; what comes from the server
// arrives already read by the table's rules (net/TableMessages.h).
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/PostEvent.h"
#include "net/TableMessages.h"
#include "objects/RestoredGame.h"
#include "objects/Seat.h"
#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "utils/log/RLogger.h"

namespace okey {

class GameManager {
public:
    using Json = nlohmann::ordered_json;

    explicit GameManager(platform::mvc::Injector& injector) : injector_(injector) {}

    // --- the table ---
    double gameId() const { return gameId_; }
    double gameCost() const { return gameCost_; }
    double riskAmount() const { return riskAmount_; }
    bool isQuick() const { return isQuick_; }
    bool isPeered() const { return isPeered_; }
    bool isSecure() const { return isSecure_; }
    bool isGostergeli() const { return isGostergeli_; }
    int turnCount() const { return turnCount_; }
    int currentTurn() const { return currentTurn_; }
    int ownerPosition() const { return ownerPosition_; }
    bool isOwner() const { return isOwner_; }
    int myPosition() const { return myPosition_; }
    // The four seats, and the spectators in the order they came.
    const TableSeats& seats() const { return seats_; }
    const std::vector<TablePlayer>& watchers() const { return watchers_; }
    const TablePlayer* seatedAt(int seat) const { return seats_.at(seat); }
    const TablePlayer* seatedWithUid(const std::string& uid) const { return seats_.find(uid); }
    bool gameActive() const { return gameActive_; }
    int currentPlayerPos() const { return currentPlayerPos_; }
    bool isDouble() const { return double_; }

    bool isSpectating() const { return myPosition_ == -1; }
    bool myTurn() const { return currentPlayerPos_ == myPosition_; }
    int numPlayers() const { return seats_.count(); }
    int turnTime() const { return isQuick_ ? 10 : 25; }
    int firstTurnTime() const { return turnTime() + 10; }
    bool isGameInTheMiddle() const { return turnCount_ > 0 && currentTurn_ > 0 && currentTurn_ < turnCount_; }

    void createGame(const TableOptions& table, std::optional<TablePlayer> me);
    void joinGame(JoinedTable table);
    void sit(int pos, bool owner, std::optional<TablePlayer> me);
    // A record still kept at that seat, or for that player at another seat, is replaced (logged).
    void playerSit(TablePlayer player);
    // Refused when the player watches already or the list is full; a seat still kept for the
    // player is given up (logged).
    void playerCame(TablePlayer player);
    void playerStand(int seat, const std::string& ownerUid);
    void playerLeft(int seat, const std::string& ownerUid);
    void removeFromSpectators(const std::string& uid);
    void leaveGame();
    void updatePlayersChips(const std::string& uid, double change);
    void showSystemMessage(const std::string& text);

    std::string getPlayerName(const std::string& uid) const;
    // Screen seat 0-3 counted from the player's seat (the owner's while watching); -1 for a bad seat.
    int getUIPos(int seat) const;

    // --- the hand ---
    const std::string& lastActiveGameId() const { return lastActiveGameId_; }
    const std::vector<int>& startDeck() const { return startDeck_; }
    const Json& lastWinner() const { return lastWinner_; }  // null when none
    int prevPlayerPos() const { return prevPlayerPos_; }

    void gameStarted(int starterPos, int gostergeId, std::vector<int> deck, int turnCount, int currentTurn,
                     std::string uGameId);
    void tileTake(const TakeTileMsg::Take& take);
    void tileThrow(const ThrowTileMsg& thrown);
    void goDouble(int seat);
    void gameEnded(const GameCompleteMsg& end);
    void restoreGame(const RestoredGame& restored);

private:
    static inline const RLogger logger{"GameManager"};

    // Raises a post event, when anyone listens for its type: one of PostEvent's constants.
    void notify(const char* type, PostEvent::Payload payload = {});
    bool heard(const char* type) const;
    // The bus's channel for a post event type, found once per type.
    const platform::mvc::EventBus::Channel& channelOf(const char* type) const;

    void setMyPosition(int seat);
    void setGameActive(bool active);
    void setCurrentPlayerPos(int seat);
    void setDouble(bool d);
    void setIndicator(int gostergeId);
    int viewpointSeat() const { return myPosition_ == -1 ? ownerPosition_ : myPosition_; }

    void updateOwner(const std::string& ownerUid);
    // Seats the player at its seat, in place of whatever record was kept there or for that uid.
    void seatReplacing(TablePlayer player);
    void aloneCheck();
    void endByEmptyDeck();
    void turnComesToMe();
    void repairAfterThrow();
    int ownThrowOrServerThrowForMe(int tileId, int fromScreenSeat);

    platform::mvc::Injector& injector_;
    struct Notice {
        const char* type;  // a constant's address
        std::string text;
        platform::mvc::EventBus::Channel channel;
    };
    mutable std::deque<Notice> notices_;  // a deque: a row found stays where it is

    double gameId_ = 0, gameCost_ = 0, riskAmount_ = 0;
    bool isQuick_ = false, isPeered_ = false, isSecure_ = false, isGostergeli_ = false;
    int turnCount_ = 0, currentTurn_ = 0;
    int ownerPosition_ = 0;
    bool isOwner_ = false;
    int myPosition_ = -1;
    TableSeats seats_;
    std::vector<TablePlayer> watchers_;
    bool gameActive_ = false;
    int currentPlayerPos_ = -1;
    bool double_ = false;

    int prevPlayerPos_ = -1;
    std::vector<int> startDeck_;
    Json lastWinner_;
    std::string lastActiveGameId_;
};

}  // namespace okey
