// The headless app against the real kestrova-server process, whose bots never lay out a hand:
// every hand runs to the empty deck. Through the screens by touch, the player goes double and
// plays the hand out; the last throw empties the deck, the hand ends for everyone, and the next
// hand the server deals starts from a clean table: no double mark on any seat, the double button
// free to tap and the thrown-tiles button gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/UserInfo.h"
#include "platform/ui/Button.h"
#include "support/AppE2EFixture.h"
#include "support/DevServerProcess.h"
#include "support/Screenshot.h"
#include "support/TouchTurn.h"
#include "utils/ViewManager.h"
#include "views/game/UserFrame.h"
#include "views/game/VGame.h"
#include "views/roomlist/VRoomList.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using platform::testing::Harness;
constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

class DevServerEmptyDeckE2ETest : public testing::AppE2EFixture {
protected:
    void SetUp() override {
        AppE2EFixture::SetUp();
        ::setenv("KESTROVA_APP_SECRET", SECRET, 1);
        // Quick bots that never finish, a quick deal and next hand, turns the server never plays.
        server.emplace(KESTROVA_SERVER_EXE,
                       std::vector<std::string>{"--port", "0", "--bots", "3", "--seed", "5", "--think", "0.01",
                                                "--fill", "0.1", "--start", "0.3", "--next", "0.5", "--turn", "30",
                                                "--bots-never-finish", "--no-daily-bonus", "--quiet"});
        ASSERT_GT(server->port(), 0) << "kestrova-server did not start";
        AppConstants::APP_SECRET = SECRET;
        AppConstants::FACEBOOK_APP_ID = "100000000000000";
        AppConstants::SERVER_URL = "127.0.0.1";
        AppConstants::SERVER_PORT = server->port();
        UserInfo::platform = 2;
        host.version = "1.4.2";
        facebook.profile = {"1001", "Zeynep Nur Aydın", "female", "zeynep@example.com"};
        GameLayers::reset();
        GameTracker::reset();
        for (const char* type :
             {PostEvent::USER_AUTHORIZED, PostEvent::GAME_STARTED, PostEvent::GAME_ENDED, PostEvent::NO_TILES_LEFT})
            listeners += bus().listen(type, [this, type](platform::mvc::Event&) { ++seen[type]; });
    }

    void TearDown() override {
        listeners.clear();
        GameLayers::reset();
        GameTracker::reset();
        AppE2EFixture::TearDown();
        GameVars::reset();
    }

    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        return testsupport::pumpUntil(
            done, [this] { h.advanceFrames(1); }, limit);
    }
    bool open(const char* key) { return ViewManager::instance().isOpen(key); }
    VGame& table() { return *std::static_pointer_cast<VGame>(ViewManager::instance().getView(ViewKeys::GAME)); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }

    // Launch, the Facebook button, the first room, the table list's create popup: the player's
    // own table, which the bots fill and the server deals.
    void openTableThroughTheScreens() {
        startAndLoad();
        AppEvent activated(AppEvent::APP_ACTIVATED);
        activated.args = 0.0;
        bus().dispatch(activated);
        auto button = [this] { return h.find<platform::ui::Button>("facebookButton"); };
        ASSERT_TRUE(pumpUntil([&] { return button() && h.shown(button()); }));
        ASSERT_TRUE(h.tap(*button()));
        ASSERT_TRUE(pumpUntil([this] { return seen[PostEvent::USER_AUTHORIZED] == 1; }));
        auto rooms = [] {
            return std::static_pointer_cast<VRoomList>(ViewManager::instance().getView(ViewKeys::ROOM_LIST));
        };
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::ROOM_LIST) && rooms()->row().rendererAt(0); }));
        h.advance(1.5);  // the cards slide in
        auto* card = rooms()->row().rendererAt(0);
        ASSERT_TRUE(card && h.tap(*card));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::GAME_LIST) && h.find("gameListCreate"); }));
        h.advance(1);
        ASSERT_TRUE(h.tap(*h.find("gameListCreate")));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::CREATE_GAME) && h.find("createGameOk"); }));
        h.advance(1);
        ASSERT_TRUE(h.tap(*h.find("createGameOk")));
        ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::GAME) && game().numPlayers() == 4; }));
        ASSERT_TRUE(pumpUntil([&] { return game().gameActive(); }));
        h.advance(0.5);  // the deal lands
    }

    // "Çift", then "Evet" in the dialog: the server's answer marks the player double.
    void goDoubleByTouch() {
        ASSERT_TRUE(h.tap(table().doubleButton())) << "the double button is covered";
        ASSERT_TRUE(pumpUntil([&] { return dialogTitle() == "Çifte Git"; }));
        h.advance(0.5);
        ASSERT_TRUE(h.tap(*h.find("dialogAccept")));
        ASSERT_TRUE(pumpUntil([&] { return game().isDouble(); }));
        h.advanceFrames(2);
    }

    // A touch at the node's centre reaches it (or a part of it).
    bool onTop(const platform::display::Node& node) {
        for (const auto* n = h.hitAt(Harness::centreOf(node)); n; n = n->parent())
            if (n == &node) return true;
        return false;
    }
    bool doubleMarkShown(int seat) { return h.shown(table().frameAt(seat)->childByName("frameDouble")); }

    std::optional<testsupport::DevServerProcess> server;
    platform::core::ConnectionBag listeners;
    std::map<std::string, int> seen;
};

TEST_F(DevServerEmptyDeckE2ETest, AHandPlayedToTheEmptyDeckLeavesNoDoubleStateToTheNextHand) {
    ASSERT_NO_FATAL_FAILURE(openTableThroughTheScreens());
    ASSERT_NO_FATAL_FAILURE(goDoubleByTouch());
    EXPECT_TRUE(doubleMarkShown(0));
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
    EXPECT_FALSE(h.shown(&table().doubleButton()));

    // Touch play until the last throw empties the deck: no winner, no ending panel.
    testsupport::TouchTurn turn(h);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return seen[PostEvent::NO_TILES_LEFT] == 1; },
                                       [&] {
                                           h.advanceFrames(1);
                                           turn.play(game().gameActive());
                                       },
                                       120s))
        << "draws " << turn.draws << ", throws " << turn.throws << ", deck " << GameVars::pileCount;
    EXPECT_EQ(GameVars::pileCount, 0);
    EXPECT_GT(turn.throws, 0);
    EXPECT_EQ(seen[PostEvent::GAME_ENDED], 0) << "nobody finished";
    EXPECT_FALSE(game().gameActive());
    EXPECT_EQ(GameTracker::gamesWon, 0);

    // The server deals the next hand of the series by itself.
    ASSERT_TRUE(pumpUntil([&] { return seen[PostEvent::GAME_STARTED] == 2 && game().gameActive(); }));
    h.advance(0.5);
    EXPECT_FALSE(game().isDouble());
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(doubleMarkShown(seat)) << "2x on seat " << seat;
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    EXPECT_TRUE(h.shown(&table().doubleButton()));
    EXPECT_TRUE(table().doubleButton().isEnabled());
    EXPECT_TRUE(onTop(table().doubleButton())) << "covered at its centre";
    // The table as the player's first turn of the hand comes: the bots wait, nothing moves.
    ASSERT_TRUE(pumpUntil([&] { return GameVars::playerState == PlayerState::CAN_TAKE; }));
    h.advance(1);
    EXPECT_FALSE(h.shown(&table().thrownTilesButton()));
    testsupport::writeScreenshot(h, "devserver_hand_after_deck_empty");

    // And it answers: the player goes double in this hand too.
    ASSERT_NO_FATAL_FAILURE(goDoubleByTouch());
    EXPECT_TRUE(doubleMarkShown(0));
    EXPECT_TRUE(h.shown(&table().thrownTilesButton()));
}

}  // namespace
}  // namespace okey
