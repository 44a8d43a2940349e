#pragma once
// The table's server messages as plain values, each read once by its parse function under the
// table's rules (see TableRecords). A reply's success fields are read only on result 0; a value
// that breaks a rule reads as absent, or drops the message with a log line where nothing could
// be done without it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/GameEndedInfo.h"
#include "objects/GostergeInfo.h"
#include "objects/RestoredGame.h"
#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"

namespace okey {

// The reply's "result"; none when absent, so it matches no listed value.
using ResultCode = std::optional<std::int64_t>;

// What the create and join replies say about the table itself.
struct TableOptions {
    double gameId = 0;
    double gameCost = 0;
    double riskAmount = 0;
    bool isQuick = false, isPeered = false, isSecure = false, isGostergeli = false;
    int turnCount = 0;    // hands the table plays
    int currentTurn = 0;  // the hand being played
};

// "aag" and "aah": the result alone.
struct ResultMsg {
    ResultCode result;
    static ResultMsg parse(const nlohmann::ordered_json& m);
};

// "aae".
struct CreateGameMsg {
    ResultCode result;
    std::optional<TableOptions> table;  // on result 0 with a game id
    std::optional<std::int32_t> roomId;
    nlohmann::ordered_json self = nlohmann::ordered_json::object();  // the keys copied into the own record
    static CreateGameMsg parse(const nlohmann::ordered_json& m);
};

// "aac": the table entered, seated or watching.
struct JoinedTable {
    TableOptions options;
    int ownerPos = -1;  // -1: the table has no owner
    int myPos = -1;     // -1 watching
    TableSeats players;
    std::vector<TablePlayer> spectators;
    bool gameActive = false;
    int gosterge = -1;  // the running hand's indicator, -1 for none
    int pileCount = 0;
};
struct JoinGameMsg {
    ResultCode result;
    std::optional<std::int32_t> roomId;
    std::optional<JoinedTable> table;  // on result 0 with a table id
    static JoinGameMsg parse(const nlohmann::ordered_json& m);
    // The same, taking the player records over: they are moved out of the message.
    static JoinGameMsg parse(nlohmann::ordered_json&& m);
};

// "aam".
struct SitMsg {
    ResultCode result;
    std::optional<std::int32_t> roomId;
    std::optional<int> pos;  // on result 0: my seat 0-3
    bool owner = false;
    std::optional<TablePlayer> me;  // the own record, when one came, at the reply's seat
    static SitMsg parse(const nlohmann::ordered_json& m);
};

// "cad" and "caa": somebody sat down or came to watch.
struct PlayerSitMsg {
    std::optional<TablePlayer> player;  // a record with its seat
    static PlayerSitMsg parse(const nlohmann::ordered_json& m);
    static PlayerSitMsg parse(nlohmann::ordered_json&& m);  // the record moved out of the message
};
struct PlayerCameMsg {
    std::optional<TablePlayer> player;
    static PlayerCameMsg parse(const nlohmann::ordered_json& m);
    static PlayerCameMsg parse(nlohmann::ordered_json&& m);  // the record moved out of the message
};

// "cae": both keys are required; the owner's uid as text (an integer read as its decimal text).
struct PlayerStandMsg {
    struct Stand {
        int seat = 0;
        std::string ownerUid;
    };
    std::optional<Stand> stand;
    static PlayerStandMsg parse(const nlohmann::ordered_json& m);
};

// "cab": a seated player (seat 0-3) or a spectator (seat -1) left.
struct PlayerLeftMsg {
    std::optional<int> pos;
    std::string ownerUid;
    std::string uid;
    static PlayerLeftMsg parse(const nlohmann::ordered_json& m);
};

// "cac": a hand was dealt.
struct GameStartedMsg {
    struct Deal {
        int starterPos = 0;
        int gosterge = 0;  // 0-103: the indicator is never a false joker
        std::vector<int> deck;
        int turnCount = 0;
        int currentTurn = 0;
        std::string uGameId;
    };
    std::optional<Deal> deal;
    static GameStartedMsg parse(const nlohmann::ordered_json& m);
};

// "baa".
struct TakeTileMsg {
    struct Take {
        int from = 0;              // TileTakePositions
        std::optional<int> token;  // only on the taker's device
        std::optional<int> pileCount;
    };
    ResultCode result;
    std::optional<Take> take;  // on result 0 with a pile and, when sent, a good tile
    std::string msg;           // the server's text, for unlisted results ("null" when absent)
    static TakeTileMsg parse(const nlohmann::ordered_json& m);
};

// "bab": on result 0, and on 1004 when the server threw for an idle player.
struct ThrowTileMsg {
    ResultCode result;
    bool idleThrow = false;
    std::optional<int> pileCount;
    bool hasToken = false;     // "token" was sent
    std::optional<int> token;  // and is a tile id
    std::optional<int> nextPos;
    static ThrowTileMsg parse(const nlohmann::ordered_json& m);
};

// "bae".
struct GameCompleteMsg {
    ResultCode result;
    std::vector<std::vector<int>> hand;  // the winner's groups
    bool isDouble = false;
    std::optional<std::int64_t> playerCount;
    double winnerChips = 0;
    // The fields the end-of-hand display reads, each by its own key.
    struct Shown {
        double gameCost = 0;
        int playerCount = 0;
        bool isDouble = false;  // "isDouble": won by pairs
        bool riskWon = false;
        int thrownTile = -1;
        double riskAmount = 0;
    } shown;
    static GameCompleteMsg parse(const nlohmann::ordered_json& m);
    // What the table is told of the end, with the winner's record.
    GameEndedInfo ended(nlohmann::ordered_json winner) const;
};

// "bad".
struct DoubleMsg {
    ResultCode result;
    std::optional<int> pos;
    static DoubleMsg parse(const nlohmann::ordered_json& m);
};

// "bag".
struct GostergeMsg {
    ResultCode result;
    std::optional<GostergeInfo> info;  // on result 0 with a seat
    static GostergeMsg parse(const nlohmann::ordered_json& m);
};

// "raa".
struct ReconnectMsg {
    ResultCode result;
    std::optional<double> roomId;
    std::optional<double> chips;
    std::optional<RestoredGame> game;
    static ReconnectMsg parse(const nlohmann::ordered_json& m);
};

}  // namespace okey
