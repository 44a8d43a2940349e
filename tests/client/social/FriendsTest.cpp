/*
 * Feeds friend rosters and server messages to the social models and compares the resulting lists,
 * dialogs, banners and events. SetUp loads one roster, then a test sends messages through
 * receive() or the status() helper and reads the lists as joined uids, which makes their order
 * part of each check. Table tests carry their state from row to row, so rows cannot be reordered
 * or removed on their own. The player's own entry, uid 100, sits in the full list but in neither
 * the online nor the offline one.
 */
#include <algorithm>

#include "SocialFixture.h"
#include "objects/FeedItem.h"
#include "objects/FriendRequestParams.h"

namespace okey::testing {
namespace {

class FriendsTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Gives the own entry 300 chips, which places it between the friends with 500 and 100 in
        // the leaderboard. The roster's last offline entry has no uid and must be left out of
        // every list.
        UserInfo::myChips = 300;
        friends().initFriends({
            {"online",
             Json::array({Json{{"name", "Ayşe K."}, {"uid", "1"}, {"chips", 500}, {"fType", 0}, {"status", 1}},
                          Json{{"name", "Bora T."}, {"uid", "2"}, {"chips", 100}, {"fType", 1}, {"status", 3}}})},
            {"offline",
             Json::array({Json{{"name", "Cem E."}, {"uid", "3"}, {"chips", 900}, {"fType", 1}, {"lastSeen", "dün"}},
                          Json{{"name", "no uid"}, {"chips", 1}}})},
        });
    }
    // Joins the uids in list order, such as "1,2,3,100", so a wrong position fails as clearly as a
    // missing friend.
    static std::string uids(const std::vector<FriendPtr>& list) {
        std::string s;
        for (const auto& f : list) s += (s.empty() ? "" : ",") + f->uid;
        return s;
    }
    // Builds a "cag" message. The uid is passed as Json so that a test can send it as text or as a
    // number, and extra adds or overrides fields.
    void status(Json uid, int value, Json extra = Json::object()) {
        Json m = {{"k", "cag"}, {"uid", uid}, {"status", value}};
        m.update(extra);
        receive(m);
    }
};

TEST_F(FriendsTest, RosterFillsTheListsWithThePlayerLast) {
    EXPECT_EQ(uids(friends().friends()), "1,2,3,100");
    EXPECT_EQ(uids(friends().onlines()), "1,2");
    EXPECT_EQ(uids(friends().offlines()), "3");
    EXPECT_TRUE(friends().friends().back()->self);
    EXPECT_EQ(friends().friends().back()->name, "Deniz A.");
    EXPECT_EQ(friends().onlines()[0]->lastSeen, "Online");
    EXPECT_EQ(friends().offlines()[0]->lastSeen, "dün");
    // The roster gives offline friends no status of their own; they get this one.
    EXPECT_EQ(friends().offlines()[0]->status, FriendStatus::OFFLINE);
    EXPECT_EQ(friends().getFriendType("2"), FriendTypes::INGAME);
    EXPECT_EQ(friends().getFriendType("100"), FriendTypes::NONE);
    EXPECT_EQ(friends().getFriendType("9"), FriendTypes::NONE);

    // The friend leaderboard is ranked once, and its records are the friends themselves.
    EXPECT_EQ(uids(friends().getFriendLeaderboard()), "3,1,100,2");
    status("2", 1, {{"chips", 5000}});
    // With 5000 chips friend 2 would now come first, but the order found by the first call is
    // kept. The new amount still shows, because the list holds the same record that the message
    // changed.
    EXPECT_EQ(uids(friends().getFriendLeaderboard()), "3,1,100,2");
    EXPECT_EQ(friends().getFriendLeaderboard().back()->chips, 5000);

    // A later roster rebuilds the lists; the map keeps friends the new roster leaves out.
    friends().initFriends(
        {{"online", Json::array()}, {"offline", Json::array({Json{{"uid", "1"}, {"name", "Ayşe K."}}})}});
    EXPECT_EQ(uids(friends().friends()), "1,100");
    // Friend 2 is missing from the new roster and from the lists, yet its type is still found
    // through the map.
    EXPECT_EQ(friends().getFriendType("2"), FriendTypes::INGAME);
}

TEST_F(FriendsTest, StatusMessagesMoveFriendsBetweenTheLists) {
    // A friend who moves is appended to the target list, hence "3,1" after friend 1 goes offline.
    // A status change is announced only on the step from offline to online, not when an online
    // friend changes table. An offline friend reported offline again updates the list but raises
    // no status change.
    struct Case {
        const char* what;
        Json uid;
        int status;
        const char* online;
        const char* offline;
        // Expected increases for this one message, not running totals.
        std::size_t statusChanged, listUpdated;
        bool announced;
    };
    // Each case starts from the state the one before left.
    const std::vector<Case> cases = {
        {"not a friend: only a warning", "9", 2, "1,2", "3", 0, 0, false},
        {"online friend goes offline", "1", 0, "2", "3,1", 1, 1, false},
        {"offline friend reported offline again", "3", 0, "2", "3,1", 0, 1, false},
        {"offline friend comes online", "3", 2, "2,3", "1", 1, 1, true},
        {"online friend changes table", "3", 3, "2,3", "1", 1, 1, false},
        {"back offline", "3", 0, "2", "1,3", 1, 1, false},
        {"online once more: announced again", 3, 1, "2,3", "1", 1, 1, true},
    };
    // Counts over all rows, since the screen's record of openings is not cleared between them.
    std::size_t banners = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto changed = count(PostEvent::FRIEND_STATUS_CHANGED);
        const auto updated = count(PostEvent::FRIEND_LIST_UPDATED);
        const auto sounds = sound.plays.size();
        net.log.lines.clear();
        // A banner still open would send the next notice to its queue instead of opening the view
        // again.
        ViewManager::instance().closeView(ViewKeys::FRIEND_NOTIF);
        status(c.uid, c.status, {{"roomId", 12}, {"chips", 700}});
        EXPECT_EQ(uids(friends().onlines()), c.online);
        EXPECT_EQ(uids(friends().offlines()), c.offline);
        EXPECT_EQ(count(PostEvent::FRIEND_STATUS_CHANGED) - changed, c.statusChanged);
        EXPECT_EQ(count(PostEvent::FRIEND_LIST_UPDATED) - updated, c.listUpdated);
        EXPECT_EQ(sound.plays.size() - sounds, c.announced ? 1u : 0u);
        if (c.announced) {
            const auto& shown = screen(ViewKeys::FRIEND_NOTIF).opened;
            ASSERT_EQ(shown.size(), ++banners);
            const auto item = std::any_cast<FeedItem>(shown.back());
            EXPECT_EQ(item.type, FriendFeedTypes::BECAME_ONLINE);
            EXPECT_EQ(item.uid, "3");
            EXPECT_EQ(item.text, "Cem E. online oldu.");
        }
        EXPECT_EQ(net.log.contains("NOT MY FRIEND! Uid: 9"), c.uid == "9");
        // A numeric 3 dumps as "3", but dumping a text uid would add quotes, so text is taken out
        // with get.
        const auto f = friends().friendOf(c.uid.is_string() ? c.uid.get<std::string>() : c.uid.dump());
        if (f) {
            EXPECT_EQ(f->status, c.status);
            EXPECT_EQ(f->roomId, 12);
            EXPECT_EQ(f->chips, 700);
        }
    }
    EXPECT_EQ(sound.plays, (std::vector<std::string>{SoundList::FRIEND_NOTIF, SoundList::FRIEND_NOTIF}));
}

TEST_F(FriendsTest, OnlineNoticeWhileTheBannerShowsGoesToItsQueue) {
    // The banner is already open for somebody else when friend 3 comes online. The notice must not
    // open it a second time, so the count stays at 1 and the item arrives as an event instead.
    ViewManager::instance().openView(ViewKeys::FRIEND_NOTIF, FeedItem::createOnline("7", "Eda"));
    status("3", 1);
    EXPECT_EQ(screen(ViewKeys::FRIEND_NOTIF).opened.size(), 1u);
    ASSERT_EQ(count(PostEvent::FRIEND_FEED_CAME), 1u);
    EXPECT_EQ(last<FeedItem>(PostEvent::FRIEND_FEED_CAME).text, "Cem E. online oldu.");
}

TEST_F(FriendsTest, StatusMessagesWithMissingFieldsAreDroppedOrKeepValues) {
    // Both the status and the uid are required: lacking either, the message is dropped before any
    // list event is raised.
    receive({{"k", "cag"}, {"uid", "1"}});
    receive({{"k", "cag"}, {"status", 1}});
    EXPECT_EQ(count(PostEvent::FRIEND_LIST_UPDATED), 0u);
    status("1", 2);  // no room and no chips: the friend keeps both
    EXPECT_EQ(friends().friendOf("1")->chips, 500);
    EXPECT_EQ(friends().friendOf("1")->status, 2);
}

TEST_F(FriendsTest, RepliesAndPushesAreToldApartByTheirResult) {
    // The presence of "result" marks a reply to the player's own action, and its value makes no
    // difference: 1001 adds a friend just as 0 does. For "abl" the dialog appears with or without
    // it. For "abm" the dialog needs both a result and an existing friend, so a removal by the
    // other player happens silently.
    struct Case {
        const char* what;
        Json message;
        const char* dialogTitle;  // nullptr: none
        const char* dialogText;
        // The full list after this row, built on all rows before it. New friends are appended
        // behind the own entry, so 4 follows 100.
        const char* friendsAfter;
    };
    const std::vector<Case> cases = {
        {"own acceptance confirmed",
         {{"k", "abl"}, {"result", 0}, {"uid", "4"}, {"name", "Filiz"}, {"chips", 50}},
         "Arkadaş Ekle",
         "Filiz arkadaşlık listenize eklendi.",
         "1,2,3,100,4"},
        {"accepted by the other player (push)",
         {{"k", "abl"}, {"uid", "5"}, {"name", "Gül"}, {"chips", 10}},
         "Arkadaş Ekle",
         "Gül arkadaşlık listenize eklendi.",
         "1,2,3,100,4,5"},
        {"the same friendship confirmed again",
         {{"k", "abl"}, {"uid", "5"}, {"name", "Gül"}, {"chips", 20}},
         "Arkadaş Ekle",
         "Gül arkadaşlık listenize eklendi.",
         "1,2,3,100,4,5"},
        {"an acceptance answered with any result adds the friend",
         {{"k", "abl"}, {"result", 1001}, {"uid", "6"}, {"name", "Hale"}, {"chips", 5}},
         "Arkadaş Ekle",
         "Hale arkadaşlık listenize eklendi.",
         "1,2,3,100,4,5,6"},
        {"own removal confirmed",
         {{"k", "abm"}, {"result", 0}, {"uid", "3"}},
         "Arkadaş Sil",
         "Cem E. arkadaşlık listenizden silindi.",
         "1,2,100,4,5,6"},
        {"removed by the other player (push)", {{"k", "abm"}, {"uid", "2"}}, nullptr, nullptr, "1,100,4,5,6"},
        {"a removal answered with any result removes the friend",
         {{"k", "abm"}, {"result", 1}, {"uid", "1"}},
         "Arkadaş Sil",
         "Ayşe K. arkadaşlık listenizden silindi.",
         "100,4,5,6"},
        {"removing someone who is no friend",
         {{"k", "abm"}, {"result", 0}, {"uid", "9"}},
         nullptr,
         nullptr,
         "100,4,5,6"},
        {"own request taken",
         {{"k", "abk"}, {"result", 0}},
         "Yeni Arkadaşlık",
         "Arkadaşlık İsteğiniz Gönderildi.",
         "100,4,5,6"},
        {"own request answered with another result",
         {{"k", "abk"}, {"result", 1001}},
         "Yeni Arkadaşlık",
         "Arkadaşlık İsteğiniz Gönderildi.",
         "100,4,5,6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier dialogs are forgotten and the view is closed, so the count below covers this
        // message alone.
        screen(ViewKeys::DIALOG).opened.clear();
        ViewManager::instance().closeView(ViewKeys::DIALOG);
        receive(c.message);
        const auto shown = dialogs();
        // An ASSERT, because shown[0] must not be read when no dialog was opened.
        ASSERT_EQ(shown.size(), c.dialogTitle ? 1u : 0u);
        if (c.dialogTitle) {
            EXPECT_EQ(shown[0].title, c.dialogTitle);
            EXPECT_EQ(shown[0].message, c.dialogText);
        }
        EXPECT_EQ(uids(friends().friends()), c.friendsAfter);
    }
    // Added friends are in-game friends, online but with no status yet; removed ones are gone.
    EXPECT_EQ(uids(friends().onlines()), "4,5,6");
    EXPECT_EQ(friends().friendOf("5")->status, FriendStatus::OFFLINE);
    // Friend 5 was confirmed twice, first with 10 chips and then with 20. The second message
    // updated the record without adding a second entry.
    EXPECT_EQ(friends().friendOf("5")->chips, 20);
    EXPECT_EQ(friends().getFriendType("4"), FriendTypes::INGAME);
    EXPECT_EQ(friends().getFriendType("3"), FriendTypes::NONE);
    EXPECT_TRUE(friends().offlines().empty());
    // Adding and removing friends never raised the status event in this table.
    EXPECT_EQ(count(PostEvent::FRIEND_STATUS_CHANGED), 0u);

    // An added friend's later status messages apply.
    status("4", 2);
    EXPECT_EQ(friends().friendOf("4")->status, 2);
}

TEST_F(FriendsTest, IncomingRequestOpensOnlyWithFriendRequestsOn) {
    SettingUtils::instance().update(14);  // bit 1 off
    receive({{"k", "abk"}, {"uid", "8"}, {"name", "Hale"}});
    EXPECT_TRUE(screen(ViewKeys::FRIEND_REQUEST).opened.empty());
    EXPECT_TRUE(sent().empty());

    // 14 is 8 + 4 + 2 and leaves the lowest bit clear, while 1 sets just that bit. The same
    // request that was ignored above now opens the view.
    SettingUtils::instance().update(1);
    receive({{"k", "abk"}, {"uid", "8"}, {"name", "Hale"}});
    // Without a uid there is nobody to answer, so this one is ignored even with requests switched
    // on and the count stays at 1.
    receive({{"k", "abk"}, {"name", "no uid"}});
    const auto& opened = screen(ViewKeys::FRIEND_REQUEST).opened;
    ASSERT_EQ(opened.size(), 1u);
    const auto params = std::any_cast<FriendRequestParams>(opened[0]);
    EXPECT_EQ(params.uid, "8");
    EXPECT_EQ(params.name, "Hale");
    EXPECT_TRUE(dialogs().empty());
    // Opening the request sends nothing to the server by itself.
    EXPECT_TRUE(sent().empty());
}

// The count is kept per uid, so two requests to 8 leave 9 unaffected. It lives in the FriendUtils
// singleton and not in the roster, which is why loading a new roster does not give 8 another
// chance.
TEST_F(FriendsTest, TwoRequestsPerPlayerPerRun) {
    FriendUtils& fu = FriendUtils::instance();
    EXPECT_TRUE(fu.canSendRequestTo("8"));
    fu.sendFriendRequest("8");
    EXPECT_TRUE(fu.canSendRequestTo("8"));
    fu.sendFriendRequest("8");
    EXPECT_FALSE(fu.canSendRequestTo("8"));
    EXPECT_TRUE(fu.canSendRequestTo("9"));
    friends().initFriends(Json::object());  // a new sign-in keeps the counts
    EXPECT_FALSE(fu.canSendRequestTo("8"));
    EXPECT_TRUE(sent().empty());  // counting sends nothing
}

}  // namespace
}  // namespace okey::testing
