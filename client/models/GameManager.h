#pragma once
// The client's copy of the one table the player sits at or watches, and of the hand played there.
// Driven only by the table replies and pushes and by the reconnect reply; it answers with post
// events, table messages and sounds, and calls the table view and the rack through GameLayers
// when they exist. Seats, tile ids and piles from the server are range-checked here before they
// index anything.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/RestoredGame.h"
#include "platform/mvc/Injector.h"
#include "utils/log/RLogger.h"

namespace okey {

class GameManager {
public:
    using Json = nlohmann::ordered_json;

    explicit GameManager(platform::mvc::Injector& injector) : injector_(injector) {}

    static constexpr bool isSeat(std::int64_t seat) { return seat >= 0 && seat <= 3; }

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
    const Json& players() const { return players_; }        // array of seated records
    const Json& spectators() const { return spectators_; }  // array of watching records
    bool gameActive() const { return gameActive_; }
    int currentPlayerPos() const { return currentPlayerPos_; }
    bool isDouble() const { return double_; }

    bool isSpectating() const { return myPosition_ == -1; }
    bool myTurn() const { return currentPlayerPos_ == myPosition_; }
    int numPlayers() const { return static_cast<int>(players_.size()); }
    int turnTime() const { return isQuick_ ? 10 : 25; }
    int firstTurnTime() const { return turnTime() + 10; }
    bool isGameInTheMiddle() const { return turnCount_ > 0 && currentTurn_ > 0 && currentTurn_ < turnCount_; }

    void createGame(double gameId, double cost, double riskAmount, bool isQuick, bool isPeered, bool isSecure,
                    int turnCount, int currentTurn, bool isGostergeli, Json myRecord);
    void joinGame(double gameId, double cost, double riskAmount, int ownerPos, int myPos, Json players,
                  Json spectators, bool isQuick, bool isPeered, bool isSecure, int turnCount, int currentTurn,
                  bool isGostergeli, bool gameActive = false, int gostergeId = 0, int pileCount = 0);
    void sit(int pos, bool owner, const Json* me);
    void playerSit(const Json& record);
    void playerCame(const Json& record);
    void playerStand(int seat, const std::string& ownerUid);
    void playerLeft(int seat, const std::string& ownerUid);
    void removeFromSpectators(const std::string& uid);
    void leaveGame();
    void updatePlayersChips(const std::string& uid, double change);
    void showSystemMessage(const std::string& text);

    // The seated record at a seat or with a uid; null when none.
    const Json* getPlayer(int seat) const;
    const Json* getPlayerFromUID(const std::string& uid) const;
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
    void tileTake(const Json& message);
    void tileThrow(const Json& message);
    void goDouble(int seat);
    void gameEnded(const Json& message);
    void restoreGame(const RestoredGame& restored);

private:
    static inline const RLogger logger{"GameManager"};

    void notify(const char* type, std::any payload = {});

    void setMyPosition(int seat);
    void setGameActive(bool active);
    void setCurrentPlayerPos(int seat);
    void setDouble(bool d);
    void setIndicator(int gostergeId);
    int viewpointSeat() const { return myPosition_ == -1 ? ownerPosition_ : myPosition_; }

    void updateOwner(const std::string& ownerUid);
    void aloneCheck();
    void endByEmptyDeck();
    void turnComesToMe();
    void repairAfterThrow();
    int ownThrowOrServerThrowForMe(int tileId, int fromScreenSeat);

    platform::mvc::Injector& injector_;

    double gameId_ = 0, gameCost_ = 0, riskAmount_ = 0;
    bool isQuick_ = false, isPeered_ = false, isSecure_ = false, isGostergeli_ = false;
    int turnCount_ = 0, currentTurn_ = 0;
    int ownerPosition_ = 0;
    bool isOwner_ = false;
    int myPosition_ = -1;
    Json players_ = Json::array();
    Json spectators_ = Json::array();
    bool gameActive_ = false;
    int currentPlayerPos_ = -1;
    bool double_ = false;

    int prevPlayerPos_ = -1;
    std::vector<int> startDeck_;
    Json lastWinner_;
    std::string lastActiveGameId_;
};

}  // namespace okey
