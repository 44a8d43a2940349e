// Losing the connection and getting it back, with the whole headless app against the scripted
// game server over a real socket: the reconnection of a running hand, the restart of the sign-in
// behind the splash, the shutdown after twenty refused tries, the network lost and back, a start
// with the network down, the retries that count as no restart, and the return from the background.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameVars.h"
#include "models/Experience.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "net/ConnectionManager.h"
#include "net/TableMessages.h"
#include "objects/RestoredGame.h"
#include "platform/assets/ImageCodec.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale3Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakePush.h"
#include "platform/ui/Button.h"
#include "platform/ui/Theme.h"
#include "support/AppE2EFixture.h"
#include "support/Screenshot.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "models/VersionTracker.h"
#include "views/networklost/VNetworkLost.h"
#include "views/reconnect/VReconnect.h"
#include "views/startup/VStartup.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testsupport::FakeGameServer;

class RecoveryE2ETest : public testing::ServerE2EFixture {
protected:
    // The base set-up comes first, as root is used right after it. Mapping the test's own device
    // into the injector is what lets setReachable() take the network away from the app and give it
    // back.
    void SetUp() override {
        ServerE2EFixture::SetUp();
        root->context()->injector().mapValue<platform::services::Device>(device);
        server.tolerate("xxx");
    }

    // GameVars is static state, so a hand restored in one test would still be there in the next
    // one of the same process without this reset.
    void TearDown() override {
        ServerE2EFixture::TearDown();
        GameVars::reset();
    }

    // The qualified name is needed: an unqualified call would find this method again and recurse.
    // The limit is there to be raised, as the twenty-try test does with 60 s.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        return ServerE2EFixture::pumpUntil(done, limit);
    }
    ConnectionManager& cm() { return root->context()->injector().get<ConnectionManager>(); }
    GameManager& game() { return root->context()->injector().get<GameManager>(); }
    bool open(const char* key) { return ViewManager::instance().isOpen(key); }
    // Gives an empty string while no dialog title is shown, so the tests read a non-empty result
    // as "a dialog is up" and compare with "" to show that there is none.
    std::string dialogTitle() { return h.shown(h.find("dialogTitle")) ? h.text(h.find("dialogTitle")) : ""; }

    // The 2500 chips differ on purpose-relevant ground from the 1750 in reconnectReply(): after a
    // recovered hand the two sources can be told apart. Room 3, which the recovered hand is played
    // in, is on this list too.
    static Json authReply() {
        return Json::parse(
            R"({"k": "aaa", "result": 0, "rooms": [{"id": 1, "name": "Acemi"}, {"id": 3, "name": "Usta"}],
            "userCount": 40, "status": {"chips": 2500, "status": 1}, "settings": 15, "cityId": 6,
            "daily": {"costs": [100], "perFriend": 10, "friendCount": 0, "day": 0},
            "lv": {"1": "1.4.2", "2": "1.4.2"}, "rating": -1})");
    }
    // A hand in progress as seen by player 1001, who sits at position 0 with fourteen tiles while
    // the turn is with position 2, Ali. The uid, myPos and the entry in players have to agree if
    // the values are changed.
    static Json reconnectReply() {
        Json ground = Json::array({Json::array({5}), Json::array(), Json::array({40, 41}), Json::array()});
        return {{"k", "raa"},
                {"result", 0},
                {"roomId", 3},
                {"chips", 1750},
                {"inGame", true},
                {"gameId", 88},
                {"uGameId", "u-88"},
                {"players", Json::array({{{"uid", "1001"}, {"name", "Zeynep A."}, {"pos", 0}, {"chips", 1750}},
                                         {{"uid", "2001"}, {"name", "Ali V."}, {"pos", 2}, {"chips", 900}}})},
                {"spectators", Json::array()},
                {"ownerPos", 0},
                {"myPos", 0},
                {"active", true},
                {"myHand", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})},
                {"isDouble", false},
                {"pileCount", 40},
                {"currentTurn", 2},
                {"timeLeft", 12},
                {"ground", ground},
                {"gosterge", 20}};
    }

    // From launch to the lobby; with `inHand` the authorisation is followed by a running hand of
    // table 87, as a join and a deal would leave it.
    void signIn(bool inHand) {
        if (inHand)
            bus()
                .listen(PostEvent::USER_AUTHORIZED,
                        [this](platform::mvc::Event&) {
                            Json running = reconnectReply();
                            running["gameId"] = 87;
                            game().restoreGame(*ReconnectMsg::parse(running).game);
                        })
                .release();
        startAndLoad();
        AppEvent activated(AppEvent::APP_ACTIVATED);  // as the desktop raises it after start-up
        activated.args = 0.0;
        bus().dispatch(activated);
        ASSERT_TRUE(waitForFacebookButton(10s));
        ASSERT_TRUE(h.tap(*facebookButton()));
        ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    }
    void scriptSignIn() {
        server.expect("oaa", {{"uid", "1001"}}).reply({{"k", "oaa"}, {"result", 0}}).expect("aaa").reply(authReply());
    }

    void screenshot(const std::string& name) { testsupport::writeScreenshot(h, name); }

    // Launch in the desktop's own order: its first activation comes while the assets still load.
    void startAsTheDesktopDoes() {
        root->start(splash(), assets);
        h.runtime().activate();
        ASSERT_TRUE(pumpUntil([this] { return rootReady == 1; }, 60s)) << "the assets never finished loading";
    }
    // The splash's question after too many restarts, which must only follow real ones.
    bool asksToSignInAgain() { return dialogTitle() == "Yeniden Oturum Aç"; }
};

// The pictures of a panel, an image and a frame animation: none may be the one-pixel stand-in of a
// texture asked for before the assets were in.
bool realTexture(const platform::display::TexturePtr& t) { return t && t->width() > 2 && t->height() > 2; }
void expectRealPictures(const platform::display::Node& node, const std::string& where) {
    if (const auto* panel = dynamic_cast<const platform::display::Scale3Image*>(&node)) {
        EXPECT_TRUE(realTexture(panel->texture())) << where << ": " << node.name;
    }
    if (const auto* image = dynamic_cast<const platform::display::Image*>(&node)) {
        EXPECT_TRUE(realTexture(image->texture())) << where << ": " << node.name;
    }
    if (const auto* clip = dynamic_cast<const platform::display::MovieClip*>(&node)) {
        EXPECT_GT(clip->numFrames(), 1) << where << ": " << node.name;
    }
    if (const auto* sprite = dynamic_cast<const platform::display::Sprite*>(&node))
        for (const auto& child : sprite->children()) expectRealPictures(*child, where);
}

TEST_F(RecoveryE2ETest, ADropInTheMiddleOfAHandIsRecoveredWithItsRoomChipsAndHand) {
    scriptSignIn();
    // The pause starts after the authorise reply and gives the app time to restore the hand, and
    // the test time to set the refusal, before the connection drops. Without it the first retry
    // could already be accepted.
    server.pause(300ms)
        .closeConnection()
        .awaitConnection()
        .expect("raa", {{"uid", "1001"}, {"name", "Zeynep A."}, {"plat", 2}})
        .reply(reconnectReply());
    signIn(true);
    server.refuseConnections(true);  // the first tries fail
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::RECONNECT); }));
    EXPECT_EQ(std::static_pointer_cast<VReconnect>(ViewManager::instance().getView(ViewKeys::RECONNECT))->text(),
              VReconnect::RETRYING_TEXT);
    // Waiting for the second attempt shows that a refused try is followed by another. Only then is
    // the server allowed to listen again.
    ASSERT_TRUE(pumpUntil([this] { return cm().reconnectAttempt() >= 2; }));  // 5 s later, again
    h.advance(0.4);
    screenshot("reconnect_overlay");
    server.refuseConnections(false);
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    // A finished script means the server has sent its reply, not that the app has handled it, so
    // the restored hand gets a wait of its own.
    ASSERT_TRUE(pumpUntil([this] { return GameVars::currentGameId == 88 || game().gameId() == 88; }));
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(root->context()->injector().get<Lobby>().roomId(), 3);
    EXPECT_EQ(UserInfo::myChips, 1750);
    EXPECT_EQ(game().gameId(), 88);
    EXPECT_TRUE(UserInfo::gameIsActive);
    // A successful reconnection puts the counter back to 0, unlike the restart counter in the
    // lobby test, which still reads 1 after its success.
    EXPECT_EQ(cm().reconnectAttempt(), 0);
    ASSERT_TRUE(pumpUntil([this] { return !open(ViewKeys::RECONNECT); }));
    EXPECT_TRUE(cm().isConnectedToServer());
    EXPECT_EQ(authorized, 1) << "no new sign-in";
}

// With no hand running there is nothing to resume, so no "raa" is scripted here: the app opens a
// new connection and goes through the full sign-in again.
TEST_F(RecoveryE2ETest, ADropInTheLobbyRestartsTheSignInBehindTheSplash) {
    scriptSignIn();
    server.pause(200ms).closeConnection().awaitConnection();
    scriptSignIn();
    signIn(false);
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::STARTUP); }));
    EXPECT_FALSE(open(ViewKeys::LOGIN));
    h.advance(0.6);
    // Only the presence of a message is checked, so its wording can change without breaking the
    // test.
    EXPECT_FALSE(
        std::static_pointer_cast<VStartup>(ViewManager::instance().getView(ViewKeys::STARTUP))->message().empty());
    screenshot("restart_splash");
    // The count of authorisations runs on from the first sign-in, so 2 means that the second one
    // went through.
    ASSERT_TRUE(pumpUntil([this] { return authorized == 2; }));
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(cm().restartAttempt(), 1);
}

TEST_F(RecoveryE2ETest, AServerRefusingEveryRetryEndsInTheShutdownDialogAfterTwentyTries) {
    scriptSignIn();
    // No awaitConnection() follows the drop, because no later connection is ever accepted in this
    // test.
    server.pause(200ms).closeConnection();
    signIn(true);
    server.refuseConnections(true);
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::RECONNECT); }));
    // Twenty tries with their waits can outlast the default limit of 10 s.
    ASSERT_TRUE(pumpUntil([this] { return cm().isShutDown(); }, 60s));
    // The counter ends one past the twenty tries, so 21 is the value at which the app has given
    // up.
    EXPECT_EQ(cm().reconnectAttempt(), 21);
    ASSERT_TRUE(pumpUntil([this] { return !dialogTitle().empty(); }));
    EXPECT_EQ(dialogTitle(), "Üzgünüz, bağlantınızı kurtaramadık.");
    EXPECT_FALSE(open(ViewKeys::RECONNECT));
    // Refused tries do not count as connections: the one here is that of the first sign-in.
    EXPECT_EQ(server.connectionCount(), 1);
}

// The sign-in's first connection refused: the player is told at once, and the dialog's button
// starts the sign-in again, which succeeds once the server listens.
TEST_F(RecoveryE2ETest, AFailedFirstConnectionIsToldAndRetriedFromTheDialog) {
    server.refuseConnections(true);
    startAndLoad();
    AppEvent activated(AppEvent::APP_ACTIVATED);
    activated.args = 0.0;
    bus().dispatch(activated);
    ASSERT_TRUE(waitForFacebookButton(10s));
    ASSERT_TRUE(h.tap(*facebookButton()));
    ASSERT_TRUE(pumpUntil([this] { return !dialogTitle().empty(); }));
    EXPECT_EQ(dialogTitle(), "Üzgünüz, bağlantınızı kurtaramadık.");
    EXPECT_EQ(h.text(h.find("dialogMessage")),
              "Üzgünüz bağlantınızı kurtaramadık. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş yapabilirsiniz.");
    EXPECT_TRUE(cm().isShutDown());
    h.advance(0.5);  // the dialog has dropped in
    screenshot("connection_failed_dialog");

    server.refuseConnections(false);
    scriptSignIn();
    auto* again = h.find<platform::ui::Button>("dialogAccept");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(h.tap(*again));
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    EXPECT_TRUE(server.verify());
    EXPECT_FALSE(cm().isShutDown());
}

// The network down when the sign-in connects: no dialog, the network-lost overlay waits, and the
// network's return connects and sends the sign-in's first message.
TEST_F(RecoveryE2ETest, ASignInWhileTheNetworkIsDownConnectsWhenItReturns) {
    server.refuseConnections(true);
    startAndLoad();
    AppEvent activated(AppEvent::APP_ACTIVATED);
    activated.args = 0.0;
    bus().dispatch(activated);
    ASSERT_TRUE(waitForFacebookButton(10s));
    // The network goes away only after the button has appeared, so that the login screen comes up
    // normally and just the connecting meets the outage.
    device.setReachable(false);
    ASSERT_TRUE(h.tap(*facebookButton()));
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::NETWORK_LOST); }));
    // A second passes first, so that a dialog arriving late behind the overlay would still be
    // caught.
    h.advance(1);
    EXPECT_EQ(dialogTitle(), "");
    // Both steps come before the network returns, because the app then connects by itself, with no
    // second tap to wait for.
    server.refuseConnections(false);
    scriptSignIn();
    device.setReachable(true);
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    EXPECT_TRUE(server.verify());
}

TEST_F(RecoveryE2ETest, TheNetworkLostAndBackWithTheOverlay) {
    scriptSignIn();
    signIn(false);
    // The sign-in script must be complete before the network goes, so that what follows concerns
    // an idle, connected lobby.
    ASSERT_TRUE(server.verify());
    device.setReachable(false);
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::NETWORK_LOST); }));
    // Holding the shared pointer keeps the view alive for the checks below, whatever the view
    // manager does with it when the overlay closes.
    auto overlay = std::static_pointer_cast<VNetworkLost>(ViewManager::instance().getView(ViewKeys::NETWORK_LOST));
    EXPECT_EQ(overlay->text(), VNetworkLost::PROBLEM_TEXT);
    // Six seconds without a change show that the overlay does not close on its own while the
    // network is away.
    h.advance(6);
    EXPECT_TRUE(open(ViewKeys::NETWORK_LOST));
    device.setReachable(true);
    // The overlay closes in two stages: it first switches to the restored text, then goes. Waiting
    // for the closing alone would miss the first stage.
    ASSERT_TRUE(pumpUntil([&] { return overlay->restored(); }));
    EXPECT_EQ(overlay->text(), VNetworkLost::RESTORED_TEXT);
    ASSERT_TRUE(pumpUntil([this] { return !open(ViewKeys::NETWORK_LOST); }));
    EXPECT_TRUE(cm().isConnectedToServer());
    EXPECT_FALSE(cm().isShutDown());
    EXPECT_EQ(authorized, 1);
}

// Trying again a server that never answered is no restart of a sign-in: pressed four times, the
// button brings the same dialog back each time and never the question for a second device.
TEST_F(RecoveryE2ETest, AnUnreachableServerRetriedFourTimesNeverAsksToSignInAgain) {
    server.refuseConnections(true);
    startAsTheDesktopDoes();
    ASSERT_TRUE(waitForFacebookButton(10s));
    ASSERT_TRUE(h.tap(*facebookButton()));
    for (int press = 1; press <= 4; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        ASSERT_TRUE(pumpUntil([this] { return dialogTitle() == ConnectionManager::SHUTDOWN_TITLE; }));
        h.advance(0.5);  // the dialog has dropped in
        auto* again = h.find<platform::ui::Button>("dialogAccept");
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(h.tap(*again));
        ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::STARTUP); }));
        h.advance(1.5);  // the splash's cycle, then its proceeding
        EXPECT_FALSE(asksToSignInAgain());
    }
    ASSERT_TRUE(pumpUntil([this] { return dialogTitle() == ConnectionManager::SHUTDOWN_TITLE; }));
    EXPECT_EQ(cm().restartAttempt(), 0);

    h.advance(0.5);
    server.refuseConnections(false);
    scriptSignIn();
    ASSERT_TRUE(h.tap(*h.find<platform::ui::Button>("dialogAccept")));
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    EXPECT_TRUE(server.verify());
}

// The lobby's connection dropped while the app was away: the app signs in again on its return,
// which is its own doing and counts as no restart either.
TEST_F(RecoveryE2ETest, ALobbyRestartedOnReturnCountsNoRestart) {
    scriptSignIn();
    signIn(false);
    ASSERT_TRUE(server.verify());
    for (int away = 1; away <= 3; ++away) {
        SCOPED_TRACE("away " + std::to_string(away));
        scriptSignIn();
        h.runtime().deactivate();
        server.disconnect();
        ASSERT_TRUE(pumpUntil([this] { return !cm().isConnectedToServer(); }));
        h.runtime().activate();
        ASSERT_TRUE(pumpUntil([&] { return authorized == 1 + away; }));
        EXPECT_FALSE(asksToSignInAgain());
        EXPECT_EQ(cm().restartAttempt(), 0);
    }
    EXPECT_TRUE(server.verify());
}

// Started with the network down, the desktop's first activation comes before the assets are in:
// no screen is built until they are, so the network-lost overlay, the reconnect overlay and the
// friend banner each show their own pictures.
TEST_F(RecoveryE2ETest, AStartWithTheNetworkDownShowsEveryPanelOnceItIsBack) {
    device.setReachable(false);
    startAsTheDesktopDoes();
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::NETWORK_LOST); }));
    h.advance(1);  // slid in, animating
    expectRealPictures(*ViewManager::instance().getView(ViewKeys::NETWORK_LOST), "network lost");
    screenshot("offline_start_network_lost");

    device.setReachable(true);
    ASSERT_TRUE(pumpUntil([this] { return !open(ViewKeys::NETWORK_LOST); }));
    Json auth = authReply();
    auth["roster"] = {{"online", Json::array()},
                      {"offline", Json::array({{{"uid", "2001"}, {"name", "Ali Veli"}, {"lastSeen", "dün"}}})}};
    server.expect("oaa", {{"uid", "1001"}}).reply({{"k", "oaa"}, {"result", 0}}).expect("aaa").reply(auth);
    ASSERT_TRUE(waitForFacebookButton(10s));
    ASSERT_TRUE(h.tap(*facebookButton()));
    ASSERT_TRUE(pumpUntil([this] { return authorized == 1; }));
    server.push({{"k", "cag"}, {"uid", "2001"}, {"status", 1}, {"roomId", 0}, {"chips", 900}});
    ASSERT_TRUE(pumpUntil([this] { return open(ViewKeys::FRIEND_NOTIF); }));
    h.advance(0.6);  // the banner has come down
    expectRealPictures(*ViewManager::instance().getView(ViewKeys::FRIEND_NOTIF), "friend banner");
    screenshot("offline_start_friend_banner");
    // The reconnect overlay's panel is the same one, taken from the same kit.
    EXPECT_TRUE(realTexture(UIUtils::createBlackThinPanel()->texture()));
    EXPECT_TRUE(server.verify());
}

TEST_F(RecoveryE2ETest, BackFromTheBackgroundAfterMoreThan180SecondsSignsInAgain) {
    scriptSignIn();
    // No closeConnection() is scripted before this: the app itself has to open the second
    // connection when it comes back.
    server.awaitConnection();
    scriptSignIn();
    signIn(false);
    // 170 s is under the limit of 180, so the old connection must stay in use; the 185 s further
    // down is over it. The frames in between give an unwanted restart the chance to show before
    // the checks.
    h.background(170);
    h.advanceFrames(5);
    EXPECT_FALSE(open(ViewKeys::STARTUP));
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_TRUE(cm().isConnectedToServer());
    h.background(185);
    ASSERT_TRUE(pumpUntil([this] { return authorized == 2; }));
    EXPECT_TRUE(server.verify());
    EXPECT_EQ(server.connectionCount(), 2);
}

}  // namespace
}  // namespace okey
