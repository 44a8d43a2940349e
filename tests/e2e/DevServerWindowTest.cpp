// A hand in the real window against the real kestrova-server process: kestrova under a virtual
// X server, moved by the mouse alone through the sign-in, the room list, the table list and the
// create popup to a table that bots fill; the first throw, a draw from the deck onto the rack and
// a throw from it onto the pile, each by a drag. A relay between the two processes reads what
// they said, so every step is checked against the server's own answer.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "platform/assets/ImageCodec.h"
#include "support/DevServerProcess.h"
#include "support/FrameRelay.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

// The test programs' own list of system libraries whose allocations live for the whole process.
extern "C" const char* __lsan_default_suppressions();

namespace okey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::FrameRelay;
using Json = nlohmann::ordered_json;

// Where the screens put what is pressed, in the pixels of the 960 x 640 window.
struct Point {
    int x, y;
};
constexpr Point SIGN_IN{480, 532};
constexpr Point FIRST_ROOM{150, 345};
constexpr Point CREATE_TABLE{126, 495};
constexpr Point CREATE_OK{480, 535};
constexpr Point DECK{520, 210};
constexpr Point THROW_AREA{780, 350};
// The rack's two rows of twelve slots.
Point slot(int row, int col) { return {84 + 74 * col, 477 + 94 * row}; }

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DevServerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::VirtualDisplay::toolsPresent()) GTEST_SKIP() << "scripts/setup installs xvfb and xdotool";
        // Bots that think a little, so that each step of the player is seen on its own; turns
        // long enough that the server never plays one for a slow window.
        server.emplace(KESTROVA_SERVER_EXE,
                       std::vector<std::string>{"--port", "0", "--config", config, "--no-daily-bonus", "--bots", "3",
                                                "--seed", "7", "--think", "0.6", "--fill", "0.1", "--start", "0.3",
                                                "--next", "30", "--turn", "60"},
                       (dir / "server.log").string());
        ASSERT_GT(server->port(), 0) << "kestrova-server did not start";
        relay.emplace(server->port());
        ASSERT_GT(relay->port(), 0);
        x.emplace(dir.path(), __lsan_default_suppressions());
        ASSERT_TRUE(x->up()) << "the virtual X server did not start";
    }

    void TearDown() override {
        if (running()) ::kill(appPid(), SIGKILL);
    }

    // kestrova in the window, its server the relay; a picture of the screen when it is stopped.
    void launch() {
        ASSERT_EQ(x->run("cd '" + std::string(KESTROVA_BINARY_DIR) + "' && (KESTROVA_SERVER=127.0.0.1:" +
                         std::to_string(relay->port()) + " ./kestrova --config '" + config + "' --screenshot '" +
                         shot().string() + "' >'" + (dir / "app.log").string() + "' 2>&1 & echo $! > '" +
                         (dir / "app.pid").string() + "'; wait $!; echo $? > '" + (dir / "rc").string() + "') &"),
                  0);
        ASSERT_TRUE(x->findWindow("Kestrova")) << "no window\n" << readAll(dir / "app.log");
    }
    pid_t appPid() { return static_cast<pid_t>(std::stoi("0" + readAll(dir / "app.pid"))); }
    bool running() { return fs::exists(dir / "app.pid") && !fs::exists(dir / "rc") && appPid() > 0; }
    fs::path shot() const { return dir / "table.png"; }

    // Presses `at` until the client has sent `k` (the screen may still be sliding in); the index
    // of that frame.
    std::optional<std::size_t> pressUntilSent(Point at, const char* k, std::chrono::seconds limit = 20s) {
        const std::size_t from = relay->size();
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            x->click(at.x, at.y);
            if (auto i = relay->waitFor(FrameRelay::sent(k), 700ms, from)) return i;
        }
        return std::nullopt;
    }
    // The server's answer of code `k` to the player at or after `from`.
    Json answer(const char* k, std::size_t from, std::chrono::seconds limit = 10s) {
        auto i = relay->waitFor(FrameRelay::received(k), limit, from);
        return i ? relay->frames()[*i].message : Json::object();
    }
    // A throw push whose next seat is the player's: its turn.
    std::optional<std::size_t> myTurn(std::size_t from, std::chrono::seconds limit = 30s) {
        return relay->waitFor(
            [](const FrameRelay::Frame& f) {
                return FrameRelay::received("bab")(f) && f.message.value("nextPos", -1) == 0;
            },
            limit, from);
    }
    // Drags the tile of each slot in turn onto the throw area until one leaves as a throw; that
    // slot (now empty) and the throw's frame.
    std::optional<std::pair<Point, std::size_t>> throwFromRack() {
        const std::size_t from = relay->size();
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 12; ++col) {
                const Point s = slot(row, col);
                x->drag(s.x, s.y, THROW_AREA.x, THROW_AREA.y);
                if (auto i = relay->waitFor(FrameRelay::sent("bab"), 1500ms, from)) return std::pair{s, *i};
            }
        return std::nullopt;
    }

    const testing::TempDir dir;
    const std::string config = std::string(KESTROVA_SOURCE_DIR) + "/config/kestrova.example.conf";
    std::optional<testsupport::DevServerProcess> server;
    std::optional<FrameRelay> relay;
    std::optional<testsupport::VirtualDisplay> x;
};

TEST_F(DevServerWindowTest, AHandIsDealtDrawnAndThrownByMouseDragsInTheRealWindow) {
    ASSERT_NO_FATAL_FAILURE(launch());

    // Sign-in, a room, a table of the room's stake: each press answered with success.
    auto signIn = pressUntilSent(SIGN_IN, "aaa");
    ASSERT_TRUE(signIn) << "the click did not sign in\n" << readAll(dir / "app.log");
    EXPECT_EQ(answer("aaa", *signIn).value("result", -1), 0);
    auto room = pressUntilSent(FIRST_ROOM, "aab");
    ASSERT_TRUE(room) << "the room card did not join the room";
    EXPECT_EQ(answer("aab", *room).value("result", -1), 0);
    const std::size_t inRoom = relay->size();
    std::this_thread::sleep_for(1500ms);  // the table list comes in
    Json created;
    for (int attempt = 0; attempt < 5 && !created.is_object(); ++attempt) {
        x->click(CREATE_TABLE.x, CREATE_TABLE.y);
        std::this_thread::sleep_for(1500ms);  // the popup comes in
        x->click(CREATE_OK.x, CREATE_OK.y);
        if (relay->waitFor(FrameRelay::sent("aae"), 2s, inRoom)) created = answer("aae", inRoom);
    }
    ASSERT_TRUE(created.is_object()) << "no table was opened from the create popup";
    ASSERT_EQ(created.value("result", -1), 0);

    // The bots sit down and the server deals: the owner, on seat 0, starts with fifteen tiles.
    const Json deal = answer("cac", inRoom, 20s);
    ASSERT_TRUE(deal.contains("deck")) << "no deal\n" << readAll(dir / "server.log");
    EXPECT_EQ(deal.value("starterPos", -1), 0);
    ASSERT_TRUE(deal["deck"].is_array());
    EXPECT_EQ(deal["deck"].size(), 15u);
    std::this_thread::sleep_for(2500ms);  // the tiles fly onto the rack

    // The first throw: a tile of the deal, dragged from the rack onto the throw area.
    auto first = throwFromRack();
    ASSERT_TRUE(first) << "no drag from the rack threw a tile";
    const int firstTile = relay->frames()[first->second].message.value("token", -1);
    const Json firstThrow = answer("bab", first->second + 1);
    EXPECT_EQ(firstThrow.value("result", -1), 0);
    EXPECT_EQ(firstThrow.value("token", -2), firstTile);
    EXPECT_EQ(firstThrow.value("nextPos", -1), 1);
    bool ofTheDeal = false;
    for (const auto& t : deal["deck"]) ofTheDeal = ofTheDeal || t == firstTile;
    EXPECT_TRUE(ofTheDeal) << firstTile;

    // The bots play round; then the deck's top is dragged into the slot the throw left.
    auto turn = myTurn(first->second + 1);
    ASSERT_TRUE(turn) << "the turn never came back\n" << readAll(dir / "server.log");
    std::this_thread::sleep_for(1s);  // the last bot's tile lands
    const Point empty = first->first;
    std::optional<std::size_t> take;
    for (int attempt = 0; attempt < 3 && !take; ++attempt) {
        x->drag(DECK.x, DECK.y, empty.x, empty.y);
        take = relay->waitFor(FrameRelay::sent("baa"), 2s, *turn);
    }
    ASSERT_TRUE(take) << "the drag from the deck asked for no tile";
    EXPECT_EQ(relay->frames()[*take].message.value("from", -1), 1) << "from the deck";
    const Json drawn = answer("baa", *take + 1);
    ASSERT_EQ(drawn.value("result", -1), 0);
    const int drawnTile = drawn.value("token", -1);
    ASSERT_GE(drawnTile, 0);
    EXPECT_EQ(drawn.value("pileCount", -1), 47 - 3) << "three bots drew before";
    std::this_thread::sleep_for(1s);

    // And the drawn tile, from where it was laid, onto the pile.
    const std::size_t beforeThrow = relay->size();
    std::optional<std::size_t> second;
    for (int attempt = 0; attempt < 3 && !second; ++attempt) {
        x->drag(empty.x, empty.y, THROW_AREA.x, THROW_AREA.y);
        second = relay->waitFor(FrameRelay::sent("bab"), 2s, beforeThrow);
    }
    ASSERT_TRUE(second) << "the drawn tile was not thrown";
    EXPECT_EQ(relay->frames()[*second].message.value("token", -1), drawnTile);
    const Json secondThrow = answer("bab", *second + 1);
    EXPECT_EQ(secondThrow.value("result", -1), 0);
    EXPECT_EQ(secondThrow.value("token", -2), drawnTile);
    EXPECT_EQ(secondThrow.value("nextPos", -1), 1);
    std::this_thread::sleep_for(700ms);  // the tile lands on the pile
    // The server's log tells the same hand, and nobody was dropped on the way.
    const std::string log = readAll(dir / "server.log");
    EXPECT_NE(log.find("dealt to Deneme O."), std::string::npos) << log;
    EXPECT_NE(log.find("Deneme O. (seat 0) took"), std::string::npos) << log;
    EXPECT_EQ(log.find("dropped"), std::string::npos) << log;

    // Stopped as a window is closed: the picture of the table after the throw, a clean exit.
    ASSERT_GT(appPid(), 0);
    ::kill(appPid(), SIGTERM);
    for (int i = 0; i < 300 && !fs::exists(dir / "rc"); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(dir / "rc")) << "kestrova did not exit";
    EXPECT_EQ(readAll(dir / "rc"), "0\n") << readAll(dir / "app.log");
    auto picture = platform::assets::decodeImageFile(shot().string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 640);
    fs::create_directories(KESTROVA_SCREENSHOT_DIR);
    fs::copy_file(shot(), fs::path(KESTROVA_SCREENSHOT_DIR) / "window_table_after_throw.png",
                  fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace okey
