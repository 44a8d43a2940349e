// The social screens in the whole app, signed in to the scripted game server: a friend request
// pushed by the server, the friend list, the activity banner and the profile card, each also
// drawn at the tests' screen size into the screenshot folder (see ScreenSettings.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "models/UserFriends.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/ui/Button.h"
#include "support/AppE2EFixture.h"
#include "utils/GenelUtils.h"
#include "utils/ImageCache.h"
#include "utils/SettingUtils.h"
#include "views/dialog/VDialog.h"
#include "views/friendlist/FriendListRenderer.h"
#include "views/friendlist/VFriendList.h"
#include "views/friendnotif/VFriendNotif.h"
#include "views/friendrequest/VFriendRequest.h"
#include "views/profile/VProfile.h"
#include "game/GameLayers.h"
#include "models/ServiceManager.h"
#include "platform/ui/ToggleButton.h"
#include "support/RecordingTableView.h"
#include "support/ScreenSettings.h"

namespace okey {
namespace {

using Json = nlohmann::ordered_json;

// Signs the whole app in to the scripted server, then lets each test push messages, tap controls
// and take pictures. The screen is made only when a picture is first asked for, so a test without
// pictures runs without a renderer.
class SocialE2ETest : public testing::ServerE2EFixture {
protected:
    // The order matters: the harness and the text fields hold plain pointers into the screen, so
    // both are detached before it is freed. The shared layers and the image cache are emptied
    // before the base fixture takes the app down.
    void TearDown() override {
        if (screen) {
            h.setRenderer(nullptr);
            platform::display::TextField::setTextRasterizer(nullptr);
            screen.reset();
        }
        GameLayers::reset();
        ImageCache::instance().reset();
        ServerE2EFixture::TearDown();
    }

    // Scripts the sign-in reply with the given roster, taps the Facebook button and returns once
    // the app is authorized and the script used up. A test can therefore add its own expectations
    // to an empty script.
    void signIn(const Json& roster) {
        Json auth = authorizeReply();
        auth["cityId"] = 34;
        auth["roster"] = roster;
        scriptSignIn(std::move(auth));
        startAndLoad();
        ASSERT_TRUE(waitForFacebookButton());
        ASSERT_TRUE(h.tap(*facebookButton()));
        ASSERT_TRUE(pumpUntil([this] { return authorized == 1 && server.scriptDone(); }));
        for (const char* uid : {"1001", "2001", "2002", "2003"}) givePicture(uid);
    }

    // A made-up picture in the cache, so the screens show a face without a web service.
    static void givePicture(const std::string& uid) {
        // The uid must be numeric, since std::stoi throws otherwise. Red rises to the right, green
        // downwards, and the seed shifts red and blue: 2003 gives seed 1, so red starts at 60 and
        // blue is 180. Uids with the same remainder, such as 1001 and 2002, get the same picture.
        platform::display::Bitmap b(50, 50);
        const int seed = std::stoi(uid) % 7;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) {
                auto* p = b.pixel(x, y);
                p[0] = static_cast<std::uint8_t>(40 + seed * 20 + x * 2);
                p[1] = static_cast<std::uint8_t>(90 + y * 2);
                p[2] = static_cast<std::uint8_t>(200 - seed * 20);
                p[3] = 255;
            }
        ImageCache::instance().addToCache(uid, std::make_shared<ProfilePicture>(ProfilePicture{
                                                   std::make_shared<const platform::display::Bitmap>(std::move(b))}));
    }

    bool isOpen(const char* key) { return ViewManager::instance().isOpen(key); }
    // The cast is unchecked and its result dereferenced at once, so the key must already have a
    // view and V must be that view's class.
    template <typename V>
    V& view(const char* key) {
        return *std::static_pointer_cast<V>(ViewManager::instance().getView(key));
    }

    // One screen for the test: what is drawn once into its textures (the round picture) stays.
    void screenshot(const std::string& name) {
        // The rasteriser and renderer are installed together on the first call and stay until
        // TearDown, so later pictures in the same test reuse them.
        if (!screen) {
            const auto size = testsupport::screenSize();
            screen = std::make_unique<platform::sdl::HeadlessScreen>(size.width, size.height);
            ASSERT_TRUE(screen->ok());
            platform::display::TextField::setTextRasterizer(screen->text());
            h.setRenderer(&screen->renderer());
        }
        // One frame runs with the renderer attached before the picture is taken.
        h.advanceFrames(1);
        const auto shot = h.capture();
        EXPECT_TRUE(platform::assets::savePng(shot, testsupport::screenshotPath(name)));
    }

    std::unique_ptr<platform::sdl::HeadlessScreen> screen;

    // An entry for the roster's online part, which carries a status; the offline entries in these
    // tests carry lastSeen instead.
    static Json friendEntry(const char* uid, const char* name, int status, double chips) {
        return {{"name", name}, {"uid", uid}, {"chips", chips}, {"fType", 0}, {"status", status}};
    }
};

// Follows one request from the server's push to the accept, the confirming dialog, the friend list
// and finally a join from a list row.
TEST_F(SocialE2ETest, APushedFriendRequestAcceptedAddsTheFriendToTheList) {
    signIn(
        {{"online", {friendEntry("2001", "Mehmet Can Öztürk", 2, 1250000)}},
         {"offline", {{{"name", "Elif Şahin"}, {"uid", "2003"}, {"chips", 800}, {"fType", 1}, {"lastSeen", "dün"}}}}});
    server.push({{"k", "abk"}, {"uid", "2002"}, {"name", "Ayşe Yılmaz"}});
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::FRIEND_REQUEST); }));
    h.advance(0.2);
    EXPECT_EQ(view<VFriendRequest>(ViewKeys::FRIEND_REQUEST).nameText(), "Ayşe Yılmaz");
    screenshot("friend_request");

    // Scripted before the tap, because the tap is what makes the client send the message.
    server.expect("abl", {{"uid", "2002"}})
        .reply({{"k", "abl"}, {"result", 0}, {"uid", "2002"}, {"name", "Ayşe Yılmaz"}, {"chips", 4200}});
    ASSERT_TRUE(h.tap(*view<VFriendRequest>(ViewKeys::FRIEND_REQUEST).acceptButton()));
    auto& friends = root->context()->injector().get<UserFriends>();
    // Both conditions are needed: the script ends when the server has sent its reply, which may be
    // before the client has handled it.
    ASSERT_TRUE(pumpUntil([&] { return server.scriptDone() && friends.isMyFriend("2002"); }));
    EXPECT_FALSE(isOpen(ViewKeys::FRIEND_REQUEST));
    // The reply names no friend type, so a friend made by request has to come out as INGAME by the
    // client's own choice.
    EXPECT_EQ(friends.getFriendType("2002"), FriendTypes::INGAME);
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::DIALOG); }));
    // Waits a little longer than the drop, so the dialog is at rest before its button is tapped.
    h.advance(VDialog::DROP_TIME + 0.05);
    EXPECT_EQ(view<VDialog>(ViewKeys::DIALOG).title(), "Arkadaş Ekle");
    EXPECT_EQ(view<VDialog>(ViewKeys::DIALOG).message(), "Ayşe Yılmaz arkadaşlık listenize eklendi.");
    ASSERT_TRUE(h.tap(*view<VDialog>(ViewKeys::DIALOG).acceptButton()));

    ViewManager::instance().openView(ViewKeys::FRIEND_LIST);
    h.advance(VFriendList::SLIDE_TIME + 0.1);
    auto& panel = view<VFriendList>(ViewKeys::FRIEND_LIST);
    // Two friends from the roster plus the accepted one.
    ASSERT_EQ(panel.list()->itemCount(), 3u);
    EXPECT_EQ(panel.countText(), "3 arkadaş");
    auto* added = dynamic_cast<FriendListRenderer*>(panel.list()->rendererAt(0));
    ASSERT_NE(added, nullptr);
    // The list shortens the surname to its initial, while the request and the dialog show the full
    // name.
    EXPECT_EQ(added->nameText(), "Ayşe Y.") << "the new friend is among the online ones";
    // The accept reply carried no status, so the row reads as offline although it stands ahead of
    // the friend from the online roster.
    EXPECT_EQ(added->statusText(), "Çevrimdışı");
    screenshot("friend_list");

    // Row 1 is the online friend 2001, and its join button must name that uid. No reply is
    // scripted, as only the request is checked here.
    server.expect("aad", {{"friendUid", "2001"}});
    auto* atTable = dynamic_cast<FriendListRenderer*>(panel.list()->rendererAt(1));
    ASSERT_NE(atTable, nullptr);
    ASSERT_TRUE(h.tap(*atTable->joinButton()));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    EXPECT_TRUE(server.verify());
}

TEST_F(SocialE2ETest, TheFriendPanelNeverLeavesTheChipsAmountCutAtItsEdge) {
    signIn({{"online", {friendEntry("2001", "Mehmet Can Öztürk", 2, 1250000)}}, {"offline", Json::array()}});
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::ROOM_LIST); }));
    h.advance(1);
    auto* chips = h.find("footerChips");
    // The amount must be visible to begin with, or the check below would pass simply because it is
    // hidden.
    ASSERT_TRUE(chips && h.shown(chips));
    ASSERT_TRUE(h.tap(*h.find("footerFriends")));
    auto& list = view<VFriendList>(ViewKeys::FRIEND_LIST);
    // Frame by frame through the slide in and out: the amount is either clear of the panel or not shown.
    auto clear = [&] { return !h.shown(chips) || chips->bounds(nullptr).x >= list.panel()->bounds(nullptr).right(); };
    // One frame per step, so an overlap lasting a single frame is caught; checking only the end
    // positions would miss it.
    for (double t = 0; t < VFriendList::SLIDE_TIME + 0.1; t += platform::testing::Harness::frameTime) {
        h.advanceFrames(1);
        ASSERT_TRUE(clear()) << "at " << t << " s of the slide in";
    }
    ASSERT_TRUE(h.tap(*list.catcher()));
    // The check comes before the frame is advanced, so the panel is measured only while the view
    // is open. The time limit ends the loop if the panel does not close.
    for (double t = 0; isOpen(ViewKeys::FRIEND_LIST) && t < VFriendList::SLIDE_TIME + 0.1;
         t += platform::testing::Harness::frameTime) {
        ASSERT_TRUE(clear()) << "at " << t << " s of the slide out";
        h.advanceFrames(1);
    }
    EXPECT_FALSE(isOpen(ViewKeys::FRIEND_LIST));
    EXPECT_TRUE(h.shown(chips)) << "back once the panel has gone";
}

// Two notices arrive close together: the first is shown, the second waits its turn and follows
// when the first is closed.
TEST_F(SocialE2ETest, AFriendsArrivalAndNewTableShowOnTheBanner) {
    // The friend starts in the offline part, so the pushed status is a real change to online.
    signIn(
        {{"online", Json::array()},
         {"offline",
          {{{"name", "Mehmet Can Öztürk"}, {"uid", "2001"}, {"chips", 1250000}, {"fType", 0}, {"lastSeen", "dün"}}}}});
    server.push({{"k", "cag"}, {"uid", "2001"}, {"status", 1}, {"roomId", 3}, {"chips", 1250000}});
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::FRIEND_NOTIF); }));
    auto& banner = view<VFriendNotif>(ViewKeys::FRIEND_NOTIF);
    server.push({{"k", "aat"}, {"type", 2}, {"uid", "2002"}, {"name", "Ayşe Yılmaz"}});
    // Waiting for the queue to hold one notice proves that the second push did not replace the
    // first.
    ASSERT_TRUE(pumpUntil([&] { return banner.waiting() == 1; }));
    h.advance(VFriendNotif::SLIDE_IN_TIME + 0.1);
    EXPECT_EQ(banner.message(), "Mehmet Can Öztürk online oldu.");
    screenshot("friend_notif_online");

    ASSERT_TRUE(h.tap(*banner.closeButton()));
    // Closing slides the first notice out and then the next one in, so both times have to pass
    // before the text is read.
    h.advance(VFriendNotif::SLIDE_OUT_TIME + VFriendNotif::SLIDE_IN_TIME + 0.1);
    EXPECT_EQ(banner.message(), "Ayşe Yılmaz yeni oyun açtı.");
    screenshot("friend_notif_table");
    // This uid is not on the roster, so name and uid both come from the push. The banner's action
    // sends the same message as the friend list's join button.
    server.expect("aad", {{"friendUid", "2002"}});
    ASSERT_TRUE(h.tap(*banner.actionButton()));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    // With nothing left waiting, the slide out ends with the view closed.
    h.advance(VFriendNotif::SLIDE_OUT_TIME + 0.1);
    EXPECT_FALSE(isOpen(ViewKeys::FRIEND_NOTIF));
    EXPECT_TRUE(server.verify());
}

TEST_F(SocialE2ETest, AnOverlongNameStaysInsideTheRequestDialog) {
    signIn({{"online", Json::array()}, {"offline", Json::array()}});
    const std::string name = "Muhammed Mustafa Abdurrahman Şükrüoğlu Karamehmetoğulları Çelikbilek";
    server.push({{"k", "abk"}, {"uid", "2003"}, {"name", name}});
    ASSERT_TRUE(pumpUntil([this] { return isOpen(ViewKeys::FRIEND_REQUEST); }));
    h.advance(0.2);
    const auto& shown = view<VFriendRequest>(ViewKeys::FRIEND_REQUEST).nameText();
    EXPECT_EQ(shown, name) << "shown in full, shrunk to fit";
    auto* text = dynamic_cast<platform::display::TextField*>(h.find("friendRequestName"));
    ASSERT_NE(text, nullptr);
    // A single line equal to the whole name rules out both wrapping and shortening.
    EXPECT_EQ(text->lines(), std::vector<std::string>{name});
    // The small allowance absorbs float rounding in the measured width.
    EXPECT_LE(text->textBounds().width, text->boxWidth() + 0.01f);
    const auto field = h.find("friendRequestName")->bounds(nullptr);
    const auto panel = h.find("friendRequestPanel")->bounds(nullptr);
    EXPECT_GE(field.x, panel.x);
    EXPECT_LE(field.x + field.width, panel.x + panel.width);
    screenshot("friend_request_long_name");
}

// The table page, standing in for the table screen.
class TablePage : public View {};

TEST_F(SocialE2ETest, AProfileReplyOpensTheCardAndItsComplaintGoesToTheServer) {
    signIn({{"online", {friendEntry("2001", "Mehmet Can Öztürk", 3, 1250000)}}, {"offline", Json::array()}});
    auto table = std::make_shared<testing::RecordingTableView>();
    // The uids match the pictures made at sign-in, so each seated player has a face on the
    // complaint pane.
    table->sittingPlayers = {{"1001", "Zeynep Nur Aydın", 0},
                             {"2003", "Elif Şahin", 1},
                             {"2001", "Mehmet Can Öztürk", 2},
                             {"2002", "Ayşe Yılmaz", 3}};
    table->reportingUsers = {"1001", "2003", "2001", "2002"};
    // Set before the table page opens and cleared again in TearDown, as it is shared by the whole
    // process.
    GameLayers::game = table;
    ViewManager::instance().mapViewClass<TablePage>(ViewKeys::GAME);
    ViewManager::instance().openView(ViewKeys::GAME);

    server.expect("aas", {{"uid", "2003"}}).reply(Json::parse(R"({"k": "aas", "result": 0, "user": {"uid": "2003",
        "name": "Elif Nur Şahin", "chips": 150000, "friendCount": 27, "cityId": 34, "stats": {"gamesWon": 412,
        "gamesPlayed": 1034, "maxConsecutiveWins": 9, "maxChips": 2750000, "gamesRiskyWon": 18, "overallRank": 999,
        "cityRank": 41}}})"));
    root->context()->injector().get<ServiceManager>().getProfile("2003");
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone() && isOpen(ViewKeys::PROFILE); }));
    h.advance(VProfile::DROP_TIME + 0.1);
    auto& card = view<VProfile>(ViewKeys::PROFILE);
    EXPECT_EQ(card.text("profileName"), "Elif Ş.");
    // The server's rank counts from zero: 999 is shown as 1,000.
    EXPECT_EQ(card.text("profileOverallValue"), "1,000.");
    screenshot("profile_card");

    ASSERT_TRUE(h.tap(*card.button("profileReport")));
    ASSERT_TRUE(h.tap(*card.radio(2)));
    ASSERT_TRUE(h.tap(*card.playerChecks()[1]));
    screenshot("profile_complaint");
    // The reported fields follow the order of the table's reportingUsers, numbered from 0.
    server.expect("aaz", {{"type", "Hile ve Şirket"},
                          {"reported0", "1001"},
                          {"reported1", "2003"},
                          {"reported2", "2001"},
                          {"reported3", "2002"},
                          {"chatLog", ""}});
    ASSERT_TRUE(h.tap(*card.button("profileSend")));
    ASSERT_TRUE(pumpUntil([this] { return server.scriptDone(); }));
    EXPECT_FALSE(isOpen(ViewKeys::PROFILE));
    EXPECT_TRUE(server.verify());
}

}  // namespace
}  // namespace okey
