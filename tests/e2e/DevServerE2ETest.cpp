// The headless app against the real kestrova-server process on a free port: it signs in through
// the Facebook button, opens a table that bots fill, plays whole hands and reconnects into a
// running hand after the server drops every connection. The table view is the dealing one (the
// table screen comes with its own issue); the rack, the model and the requests are real.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <chrono>
#include <string>
#include <vector>

#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "objects/ChatMessage.h"
#include "models/UserInfo.h"
#include "support/DevServerAppFixture.h"
#include "support/Screenshot.h"
#include "support/DealingTableView.h"
#include "constants/IstakaConstants.h"
#include "constants/ViewKeys.h"
#include "game/Tile.h"
#include "utils/ViewManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/ui/List.h"
#include "views/roomlist/VRoomList.h"

namespace okey {
namespace {

using namespace std::chrono_literals;

class DevServerE2ETest : public testing::DevServerAppFixture {
protected:
    // The bots move fast; the owner deals, and nobody idles.
    std::vector<std::string> serverArgs() const override {
        return {"--port",  "0",  "--bots", "3",   "--seed", "7",  "--think",          "0.02",   "--fill", "0.1",
                "--start", "30", "--next", "0.5", "--turn", "20", "--no-daily-bonus", "--quiet"};
    }

    void SetUp() override {
        DevServerAppFixture::SetUp();
        for (const char* type : {PostEvent::GAME_RESTORED, PostEvent::CHIPS_UPDATED})
            listeners += bus().listen(type, [this, type](platform::mvc::Event&) { ++seen[type]; });
        // What each deal left, read when it is announced (the hand moves on at once).
        listeners += bus().listen(PostEvent::GAME_STARTED, [this](platform::mvc::Event&) {
            if (!GameLayers::istaka || !rack().serverHand()) return;
            const bool starts = game().currentPlayerPos() == game().myPosition();
            dealt.push_back({GameVars::pileCount, static_cast<int>(rack().serverHand()->size()), starts});
        });
        listeners += bus().listenAs<PostEvent>(PostEvent::CHAT_MESSAGE, [this](PostEvent& e) {
            if (auto* m = e.payload<ChatMessage>()) chat.push_back(*m);
        });
    }

    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        return testsupport::pumpUntil(
            done, [this] { step(); }, limit);
    }
    // One frame, and the player's move when it has one.
    void step() {
        h.advanceFrames(1);
        if (playing) play();
    }

    // From launch through the Facebook button to the authorisation; then, unless the real table
    // screen is to be used, the rack and the dealing table view stand where it would put them.
    void signIn(bool standIns = true) {
        ASSERT_NO_FATAL_FAILURE(DevServerAppFixture::signIn());
        if (!standIns) return;
        GameLayers::game = view;
        GameLayers::istaka = std::make_shared<Istaka>(2);
        h.stage().addChild(GameLayers::istaka);
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(GameLayers::dragLayer);
    }

    // Opens a table of a series of two hands; the server's bots take the other three seats
    // and, four being seated, the hand starts.
    void openTableAndDeal() {
        service().createGame(100, 0, false, false, 2, true);
        ASSERT_TRUE(pumpUntil([&] { return game().gameId() > 0 && game().numPlayers() == 4; })) << game().numPlayers();
        EXPECT_TRUE(game().isOwner());
        service().startGame();
        ASSERT_TRUE(pumpUntil([&] { return game().gameActive(); }));
        EXPECT_EQ(rack().numberOfTiles(), game().currentPlayerPos() == game().myPosition() ? 15 : 14);
        playing = true;
    }

    // What the player does with its turn: draws from the deck, lays the tile on the rack as the
    // gesture would, and throws it.
    void play() {
        if (!game().gameActive() || !rack().serverHand()) return;
        if (GameVars::playerState == PlayerState::CAN_TAKE && !asked) {
            asked = true;
            service().takeTile(GameVars::pileCount > 0 ? 1 : 0);
        }
        if (GameVars::playerState != PlayerState::CAN_TAKE) asked = false;
        if (GameVars::playerState != PlayerState::CAN_THROW) return;
        const auto& mine = *rack().serverHand();
        int tile = mine.back();
        for (int id : mine)
            if (rack().findTile(id) == -1) {
                rack().putTile(std::make_shared<Tile>(id));
                tile = id;
            }
        ASSERT_TRUE(rack().removeTileById(tile));
        service().throwTile(static_cast<std::uint32_t>(tile));
        ++throws;
    }

    int handsEnded() { return seen[PostEvent::GAME_ENDED] + seen[PostEvent::NO_TILES_LEFT]; }
    ServiceManager& service() { return root->context()->injector().get<ServiceManager>(); }
    Istaka& rack() { return *GameLayers::istaka; }

    std::shared_ptr<testing::DealingTableView> view = std::make_shared<testing::DealingTableView>();
    std::vector<ChatMessage> chat;
    struct Dealt {
        int pileCount;
        int tiles;
        bool starts;
    };
    std::vector<Dealt> dealt;
    bool playing = false;
    bool asked = false;
    int throws = 0;
};

TEST_F(DevServerE2ETest, SignsInPlaysAWholeHandAgainstBotsAndTheNextHandIsDealt) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openTableAndDeal());
    // The stake is paid at the deal; table chat comes back to the sender with its seat.
    const int chipsReplies = seen[PostEvent::CHIPS_UPDATED];
    service().getChips();
    service().chat("Herkese iyi oyunlar!");
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::CHIPS_UPDATED] > chipsReplies && !chat.empty(); }));
    EXPECT_EQ(UserInfo::myChips, 10000 - 100);
    EXPECT_EQ(chat[0].text, "Herkese iyi oyunlar!");
    EXPECT_EQ(chat[0].senderName, "Zeynep A.");
    EXPECT_EQ(chat[0].senderPos, 0);
    ASSERT_TRUE(pumpUntil([&] { return handsEnded() == 1; }, 120s)) << "turns played: " << throws;
    EXPECT_GT(throws, 0);
    EXPECT_FALSE(game().gameActive());
    // The second hand of the series comes by itself after the pause.
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_STARTED] == 2 && game().gameActive(); }));
    ASSERT_EQ(dealt.size(), 2u);
    for (const auto& d : dealt) {
        EXPECT_EQ(d.pileCount, 48) << "four players";
        EXPECT_EQ(d.tiles, d.starts ? 15 : 14);
    }
    EXPECT_TRUE(dealt[0].starts) << "the owner deals first";
    EXPECT_FALSE(dealt[1].starts) << "then the next seat";
}

TEST_F(DevServerE2ETest, ADroppedConnectionReconnectsIntoTheRunningHand) {
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(openTableAndDeal());
    ASSERT_TRUE(pumpUntil([&] { return throws >= 2 && GameVars::playerState == PlayerState::NOT_MY_TURN; }, 60s));
    playing = false;  // hold still while the line is down
    const std::vector<int> before = *rack().serverHand();
    const double table = game().gameId();

    server->dropConnections();
    auto& cm = root->context()->injector().get<ConnectionManager>();
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_RESTORED] == 1; }, 30s));
    EXPECT_TRUE(cm.isConnectedToServer());
    EXPECT_EQ(seen[PostEvent::USER_AUTHORIZED], 1) << "no new sign-in";
    EXPECT_EQ(game().gameId(), table);
    EXPECT_TRUE(game().gameActive());
    std::vector<int> after = *rack().serverHand();
    std::vector<int> sortedBefore = before;
    std::sort(after.begin(), after.end());
    std::sort(sortedBefore.begin(), sortedBefore.end());
    EXPECT_EQ(after, sortedBefore) << "the same tiles back in hand";
    EXPECT_EQ(rack().numberOfTiles(), static_cast<int>(after.size()));

    // And the hand plays on to its end.
    playing = true;
    ASSERT_TRUE(pumpUntil([&] { return handsEnded() == 1; }, 120s));
}

}  // namespace
}  // namespace okey

namespace okey {
namespace {

// The same through the screens: the room list, the table list, the create popup and the real
// table screen, the tiles moved by touch (drawn from the middle onto the rack, dropped on the
// throw area). Four being seated, the server starts the hand by itself.
class DevServerScreensE2ETest : public DevServerE2ETest {
protected:
    std::vector<std::string> serverArgs() const override {
        return {"--port",  "0",   "--bots", "3",   "--seed", "11", "--think",          "0.02",   "--fill", "0.1",
                "--start", "0.3", "--next", "0.5", "--turn", "20", "--no-daily-bonus", "--quiet"};
    }

    Tile* rackTile(int id) {
        auto& r = *GameLayers::istaka;
        for (int i = 0; i < r.numChildren(); ++i)
            if (auto* t = dynamic_cast<Tile*>(r.childAt(i)); t && t->id() == id) return t;
        return nullptr;
    }
    // The tile the middle offers to draw (the name stays with the tiles drawn before it).
    Tile* offeredTile() {
        for (auto* n : h.findAll("drawTile"))
            if (auto* t = dynamic_cast<Tile*>(n); t && t->waitingTake && t->parent() != GameLayers::istaka.get())
                return t;
        return nullptr;
    }
    // The centre of a rack slot, in stage units.
    platform::display::Point slot(int row, int col) {
        const auto& g = GameLayers::istaka->geometry();
        const auto corner = g.slotPosition(row, col);
        return GameLayers::istaka->localToGlobal({corner.x + g.TILE_WIDTH / 2, corner.y + g.TILE_HEIGHT / 2});
    }

    // The player's move by touch, when it has one and nothing is on its way.
    void touchPlay() {
        if (!game().gameActive() || !GameLayers::istaka || !GameLayers::istaka->serverHand()) return;
        if (GameVars::playerState == PlayerState::CAN_TAKE && !asked) {
            if (auto* draw = offeredTile(); draw && h.drag(*draw, slot(1, 11), 4)) {
                asked = true;
                ++draws;
            }
        }
        if (GameVars::playerState != PlayerState::CAN_TAKE) asked = false;
        if (GameVars::playerState != PlayerState::CAN_THROW || GameVars::selectedTile) return;
        Tile* tile = rackTile(GameLayers::istaka->serverHand()->back());
        if (!tile || !tile->touchable) return;
        if (h.drag(*tile, platform::testing::Harness::centreOf(*GameLayers::myThrowArea), 4)) ++throws;
    }

    void screenshot(const std::string& name) { testsupport::writeScreenshot(h, name); }

    int draws = 0;
};

TEST_F(DevServerScreensE2ETest, ThroughTheLobbyAndTheTableScreenAHandIsPlayedByTouch) {
    ASSERT_NO_FATAL_FAILURE(openTableThroughTheScreens());
    EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 15) << "the owner deals first";

    // Touch play until the hand ends and the next is dealt.
    bool shot = false;
    ASSERT_TRUE(testsupport::pumpUntil([&] { return handsEnded() == 1; },
                                       [&] {
                                           h.advanceFrames(1);
                                           touchPlay();
                                           // A picture of the table in the middle of the hand.
                                           // Taken with no tile in flight.
                                           if (!shot && GameVars::pileCount <= 30 && !GameVars::selectedTile &&
                                               GameLayers::animateLayer->numChildren() == 0) {
                                               shot = true;
                                               screenshot("devserver_table");
                                           }
                                       },
                                       120s))
        << "draws " << draws << ", throws " << throws;
    EXPECT_GT(throws, 0);
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_STARTED] == 2; }));
}

TEST_F(DevServerScreensE2ETest, TheTableScreenComesBackWithTheRunningHandAfterTheLineDrops) {
    ASSERT_NO_FATAL_FAILURE(openTableThroughTheScreens());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return throws >= 2 && GameVars::playerState == PlayerState::NOT_MY_TURN; },
                                       [&] {
                                           h.advanceFrames(1);
                                           touchPlay();
                                       },
                                       60s));
    std::vector<int> before = *GameLayers::istaka->serverHand();
    server->dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_RESTORED] == 1; }, 30s));
    EXPECT_TRUE(ViewManager::instance().isOpen(ViewKeys::GAME));
    std::vector<int> after = *GameLayers::istaka->serverHand();
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(GameLayers::istaka->numberOfTiles(), static_cast<int>(after.size())) << "no tile lost or doubled";
    ASSERT_TRUE(testsupport::pumpUntil([&] { return handsEnded() == 1; },
                                       [&] {
                                           h.advanceFrames(1);
                                           touchPlay();
                                       },
                                       120s));
}

}  // namespace
}  // namespace okey
