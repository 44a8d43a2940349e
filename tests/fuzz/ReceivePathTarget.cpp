// The app's whole context on the headless harness, made once; each input enters its state with
// well-formed messages, then arrives as raw bytes on the socket.
#include <memory>
#include <string>
#include <string_view>

#include "FuzzTargets.h"
#include "client/app/AppFixture.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Istaka.h"
#include "models/GameManager.h"
#include "net/ConnectionManager.h"
#include "support/DealingTableView.h"
#include "support/RecordingSocket.h"

namespace okey::fuzz {
namespace {

using Json = nlohmann::ordered_json;

// A pos of -1 stands for someone who watches and has no seat, as with the spectator in joinReply.
Json seated(const std::string& uid, int pos, const std::string& name) {
    return {{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 5000}, {"status", 0}};
}

// The player "100" at seat 0 is the user signIn sets up, so myPos 0 puts the app in that seat and
// -1 makes it a spectator of the same table.
Json joinReply(int myPos, bool active) {
    return {{"result", 0},
            {"gameId", 5001},
            {"gameCost", 100},
            {"riskAmount", 0},
            {"ownerPos", 0},
            {"pos", myPos},
            {"players", Json::array({seated("100", 0, "Ayşe K."), seated("7", 1, "Ali V.")})},
            {"spectators", Json::array({seated("9", -1, "Can")})},
            {"isQuick", false},
            {"turnCount", 2},
            {"currentTurn", 0},
            {"isGostergeli", true},
            {"gameActive", active},
            {"gosterge", 20},
            {"pileCount", 48},
            {"roomId", 3}};
}

// Tile numbers go up in steps of 7: 14 tiles give 0, 7 and so on to 91, and a 15th gives 98. As 7
// and 106 share no factor, no number would repeat before 106 tiles, so the hand holds no
// duplicate.
Json dealPush(int starter, int tiles) {
    Json deck = Json::array();
    for (int i = 0; i < tiles; ++i) deck.push_back(i * 7 % 106);
    return {{"starterPos", starter}, {"gosterge", 20},   {"deck", deck},
            {"turnCount", 2},        {"currentTurn", 0}, {"uGameId", "g-1"}};
}

Json authReply() {
    return {{"result", 0},
            {"status", {{"chips", 12500}, {"status", 0}}},
            {"settings", 15},
            {"cityId", 34},
            {"rooms", Json::array({{{"id", 3}, {"users", 10}}})},
            {"userCount", 100},
            {"lv", {{"1", "1.0.0"}, {"2", "1.0.0"}}},
            {"rating", -1}};
}

// A GoogleTest fixture used as a plain object: the constructor and destructor call SetUp and
// TearDown themselves, and the empty TestBody only makes the class concrete.
class Env : public testing::AppFixture {
public:
    Env() {
        SetUp();
        startAndLoad();
        auto& cm = connection();
        // Must be set before signIn connects. The caller owns the socket that is returned, while
        // socket_ keeps a plain pointer to the newest one, so a reconnection moves later input to
        // the new socket.
        cm.setSocketFactory([this]() -> std::unique_ptr<platform::services::TcpSocket> {
            auto raw = std::make_unique<testsupport::RecordingSocket>();
            socket_ = raw.get();
            return raw;
        });
        GameLayers::game = view_;
        GameLayers::istaka = std::make_shared<Istaka>(1);
        h.stage().addChild(GameLayers::istaka);
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(GameLayers::dragLayer);
        signIn();
    }
    // GameLayers and GameVars are static and outlive this object, so what they hold is dropped
    // before TearDown takes the fixture apart.
    ~Env() override {
        GameLayers::reset();
        GameVars::reset();
        TearDown();
    }
    void TestBody() override {}

    ConnectionManager& connection() { return root->context()->injector().get<ConnectionManager>(); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }

    // Adds the command code under "k" and ends the message with a zero byte, which closes the
    // frame. The message is taken by value, so the caller's copy stays without the code.
    void send(std::string_view code, Json msg) {
        msg["k"] = code;
        socket_->arrive(msg.dump() + '\0');
    }

    // Used by the constructor and again by enter after a lost connection. The order matters:
    // connect has the factory make the socket, then the socket accepts, and only then can the
    // "aaa" reply arrive on it.
    void signIn() {
        UserInfo::fbId = "100";
        UserInfo::userName = "Ayşe K.";
        auto& cm = connection();
        cm.appActivated();
        cm.connect();
        if (socket_) socket_->acceptConnection();
        send("aaa", authReply());
    }

    // Brings the shared app into one of five states before the raw bytes come. State 0 adds no
    // message and stays signed in without a table.
    void enter(int state) {
        if (!socket_ || !connection().isConnectedToServer()) {
            // A message may end the connection (a refused reconnection shuts it down): start again.
            connection().restartApp();
            signIn();
        }
        // Clears what the last input left behind: the written bytes, the view's record and the
        // game. The states below all build on having left the table.
        socket_->clearWritten();
        view_->clear();
        game().leaveGame();
        switch (state) {
            // Seated at 0 while the game has not begun.
            case 1: send("aac", joinReply(0, false)); break;
            // Watching a game that is running.
            case 2: send("aac", joinReply(-1, true)); break;
            // The take state: seat 1 starts, so this player gets 14 tiles, and the "bab" message
            // then passes the turn to seat 0.
            case 3:
                send("aac", joinReply(0, false));
                send("cac", dealPush(1, 14));
                send("bab", {{"result", 0}, {"token", 33}, {"pileCount", 48}, {"nextPos", 0}});
                break;
            // The throw state: seat 0 starts and holds 15 tiles, one more than the usual 14.
            case 4:
                send("aac", joinReply(0, false));
                send("cac", dealPush(0, 15));
                break;
            default: break;
        }
    }

    void arrive(std::string_view bytes) {
        socket_->arrive(bytes);
        socket_->arrive(std::string_view("\0", 1));  // ends a frame left open, so it stays this input's
        // One frame is run so that work put off to the next frame happens within this input and
        // not the following one.
        h.advanceFrames(1);
    }

private:
    std::shared_ptr<testing::DealingTableView> view_ = std::make_shared<testing::DealingTableView>();
    // Not owned; null until the factory has made the first socket.
    testsupport::RecordingSocket* socket_ = nullptr;
};

}  // namespace

int receivePath(const std::uint8_t* data, std::size_t size) {
    static Env env;  // made once for the process
    // Without a first byte there is no state to choose, so empty input ends here.
    if (size == 0) return 0;
    // The remainder keeps any byte in range: 7 gives state 2, watching. The bytes after it are the
    // traffic, and an input of one byte sends only the closing zero.
    env.enter(data[0] % 5);
    env.arrive(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}

}  // namespace okey::fuzz
