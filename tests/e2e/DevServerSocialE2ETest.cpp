// The headless app against the real kestrova-server process, with a second player on a plain
// socket beside it, through the screens by touch: the daily bonus of a first sign-in and none
// on a second, gifts to one player and to the table, two players becoming friends and one
// joining the other's new table by "Katıl", and the chip leaders with the players' real chips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/ServiceManager.h"
#include "models/UserFriends.h"
#include "models/UserInfo.h"
#include "platform/ui/Button.h"
#include "support/DevServerAppFixture.h"
#include "support/Screenshot.h"
#include "support/SocketPlayer.h"
#include "utils/ViewManager.h"
#include "views/dialog/VDialog.h"
#include "views/friendlist/FriendListRenderer.h"
#include "views/friendlist/VFriendList.h"
#include "views/friendnotif/VFriendNotif.h"
#include "views/friendrequest/VFriendRequest.h"
#include "views/game/GiftSender.h"
#include "views/game/UserFrame.h"
#include "views/leaderboard/VLeaderboard.h"
#include "views/roomlist/VRoomList.h"

namespace okey {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Puts two clients on one server: the app, driven by touches, and `other`, which sends raw JSON
// whose `k` field names the message. Waits go through the fixture's pumpUntil, which steps the app
// one frame and then polls the socket, so either side can receive while the test waits on the
// other. Tests that read the balance first register a CHIPS_UPDATED listener that raises
// chipsReplies, the count chipsNow waits on. Checks pair what the socket player received with what
// the app's views and models hold.
platform::display::Node* nodeIn(const platform::display::Node* node, std::string_view name) {
    const auto* s = dynamic_cast<const platform::display::Sprite*>(node);
    // The cast also gives null for a null node, so a caller may pass the result of a failed
    // lookup; a node that is no Sprite ends the descent.
    if (!s) return nullptr;
    // A match among the node's own children wins over a deeper one in an earlier branch.
    if (auto* n = s->childByName(name)) return n;
    for (const auto& c : s->children())
        if (auto* n = nodeIn(c.get(), name)) return n;
    return nullptr;
}

class DevServerSocialE2ETest : public testing::DevServerAppFixture {
protected:
    // No bots unless a test asks, no hand starts by itself, no daily bonus unless a test asks.
    std::vector<std::string> serverArgs() const override {
        return {"--port", "0", "--bots", "0", "--fill", "0.1", "--start", "60", "--no-daily-bonus", "--quiet"};
    }

    void TearDown() override {
        // Dropped before the base tears down; left alone, the socket player would live until the
        // fixture object itself is destroyed, after TearDown.
        other.reset();
        DevServerAppFixture::TearDown();
    }

    // Frames of the app; the socket player reads what came meanwhile.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        // The qualified name is needed: inside the class the member pumpUntil hides the free
        // function.
        return testsupport::pumpUntil(
            done,
            [this] {
                h.advanceFrames(1);
                // Empty in tests that have no second player.
                if (other) other->poll();
            },
            limit);
    }

    // The second player, signed in before the app unless told otherwise.
    void signInOther(const std::string& uid = "2002", const std::string& name = "Berk Tan") {
        other.emplace(server->port());
        other->send(other->authorize(uid, name, SECRET));
        std::optional<Json> auth;
        // The message is stored from inside the condition because take hands it out once; asking
        // again after the wait would find nothing. A failed ASSERT leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(pumpUntil([&] { return (auth = other->take("aaa")).has_value(); }));
        ASSERT_EQ((*auth)["result"], 0);
        otherAuth = *auth;
    }

    UserFriends& friends() { return root->context()->injector().get<UserFriends>(); }

    // Looks the seat up by uid on each call and gives null while nobody with that uid sits, so a
    // test can wait on it to learn that a player has sat down.
    UserFrame* frameOf(const std::string& uid) {
        for (int i = 0; i < 4; ++i)
            if (auto* f = h.find<UserFrame>("userFrame" + std::to_string(i)); f && f->uid() == uid) return f;
        return nullptr;
    }

    // The chips the server holds for the app's player, asked by the app as its screens do.
    double chipsNow() {
        // The count is read before the request, so a balance left from an earlier reply is not
        // taken for the new one. Without a CHIPS_UPDATED listener in the test the count stays put
        // and the wait runs to its limit.
        const int before = chipsReplies;
        root->context()->injector().get<ServiceManager>().getChips();
        // No expected balance is negative, so -1 fails the caller's comparison.
        if (!pumpUntil([&] { return chipsReplies > before; })) return -1;
        return UserInfo::myChips;
    }

    // Opens the picker from `uid`'s seat, picks the first gift and sends it to that seat or to
    // the whole table.
    void sendGift(const std::string& uid, bool toTable) {
        UserFrame* frame = frameOf(uid);
        ASSERT_NE(frame, nullptr) << uid;
        // Searched inside this seat's frame, as more than one seat has a node named frameGift.
        auto* button = nodeIn(frame, "frameGift");
        ASSERT_TRUE(button && h.tap(*button));
        auto* picker = h.find<GiftSender>("giftSender");
        // The null check sits in the condition, so a missing picker fails the wait and is never
        // dereferenced. The first renderer is awaited too, since it is what gets tapped next.
        ASSERT_TRUE(pumpUntil([&] { return picker && h.shown(picker) && picker->list().rendererAt(0); }));
        h.advance(0.3);
        ASSERT_TRUE(h.tap(*picker->list().rendererAt(0)));
        h.advanceFrames(1);
        // Shows that the tap selected a gift; checked for a table gift as well, before either
        // button is pressed.
        ASSERT_TRUE(picker->sendSingleButton().isEnabled());
        ASSERT_TRUE(h.tap(toTable ? picker->sendTableButton() : picker->sendSingleButton()));
    }

    std::optional<testsupport::SocketPlayer> other;
    Json otherAuth;
    int chipsReplies = 0;
};

// ---- The daily bonus ----

class DevServerDailyE2ETest : public DevServerSocialE2ETest {
protected:
    // Leaves out --no-daily-bonus, so the first sign-in of the day is paid here.
    std::vector<std::string> serverArgs() const override {
        return {"--port", "0", "--bots", "0", "--start", "60", "--quiet"};
    }
};

TEST_F(DevServerDailyE2ETest, AFirstSignInOfTheDayShowsAndPaysTheBonus) {
    listeners += bus().listen(PostEvent::CHIPS_UPDATED, [this](platform::mvc::Event&) { ++chipsReplies; });
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::DAILY) && h.find("dailyTotal"); }));
    h.advance(1);
    EXPECT_EQ(platform::testing::Harness::text(h.find("dailyTotal")), "$1,000");
    EXPECT_EQ(platform::testing::Harness::text(h.find("dailyAmount1")), "$1,000");
    testsupport::writeScreenshot(h, "devserver_daily");
    ASSERT_TRUE(h.tap(*h.find("dailyClose")));
    ASSERT_NO_FATAL_FAILURE(waitForRoomList());
    // 10,000 to start with plus the first day's 1,000 makes 11,000, asked from the server again
    // and not read off the popup.
    EXPECT_EQ(chipsNow(), 10000 + 1000) << "credited on the server";
}

TEST_F(DevServerDailyE2ETest, ASecondSignInTheSameDayShowsNoBonus) {
    listeners += bus().listen(PostEvent::CHIPS_UPDATED, [this](platform::mvc::Event&) { ++chipsReplies; });
    // The player's first sign-in of the day, from elsewhere, took the bonus.
    ASSERT_NO_FATAL_FAILURE(signInOther("1001", "Zeynep Nur Aydın"));
    // Day 1 in the sign-in answer shows that the bonus went to this connection, before the app
    // signs in with the same uid.
    EXPECT_EQ(otherAuth["daily"]["day"], 1);
    other->close();
    // Remembers a popup that was open when the sign-in was answered, even if it is gone by the
    // time the room list is up.
    bool daily = false;
    listeners += bus().listen(PostEvent::USER_AUTHORIZED,
                              [&](platform::mvc::Event&) { daily = daily || open(ViewKeys::DAILY); });
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForRoomList());
    EXPECT_FALSE(daily || open(ViewKeys::DAILY)) << "no popup";
    // 11,000; a second payment would make it 12,000.
    EXPECT_EQ(chipsNow(), 10000 + 1000) << "paid once";
}

// ---- Gifts ----

TEST_F(DevServerSocialE2ETest, AGiftToOnePlayerAndToTheTableChargesTheSenderAndTheOthersSeeIt) {
    listeners += bus().listen(PostEvent::CHIPS_UPDATED, [this](platform::mvc::Event&) { ++chipsReplies; });
    ASSERT_NO_FATAL_FAILURE(signInOther());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(createTableThroughTheScreens());
    // Taken once the table exists, so the sums below hold only what the gifts cost.
    const double before = chipsNow();
    other->send({{"k", "aac"}, {"game", game().gameId()}, {"autoJoin", true}});
    ASSERT_TRUE(pumpUntil([&] { return frameOf("2002") != nullptr; }));
    h.advance(0.5);

    ASSERT_NO_FATAL_FAILURE(sendGift("2002", false));
    std::optional<Json> seen;
    ASSERT_TRUE(pumpUntil([&] { return (seen = other->take("caf")).has_value(); }));
    EXPECT_EQ((*seen)["senderUid"], "1001");
    EXPECT_EQ((*seen)["receiverUid"], "2002");
    EXPECT_EQ((*seen)["giftName"], "Çay");
    h.advance(1.2);  // the picture flies to the receiver's seat
    EXPECT_GT(frameOf("2002")->giftContainer().numChildren(), 0) << "the gift stands on the receiver's seat";
    // The first gift in the list costs 50.
    EXPECT_EQ(chipsNow(), before - 50);
    testsupport::writeScreenshot(h, "devserver_gift");

    ASSERT_NO_FATAL_FAILURE(sendGift("1001", true));  // to both seated players
    std::vector<std::string> receivers;
    // A table gift arrives as one push per receiver. The push of the single gift was already taken
    // above, so exactly two are left to collect, possibly over several frames.
    ASSERT_TRUE(pumpUntil([&] {
        while (auto m = other->take("caf")) receivers.push_back((*m)["receiverUid"]);
        return receivers.size() == 2;
    }));
    EXPECT_EQ(receivers, (std::vector<std::string>{"1001", "2002"})) << "in the order of the seats";
    // One gift of 50, then two more for the table, the sender's own seat included: 150 in all.
    EXPECT_EQ(chipsNow(), before - 50 - 2 * 50);

    // And the other way: the app sees a gift the other player sends, and the sender's chips drop.
    const double otherChips = frameOf("2002")->chips();
    other->send({{"k", "aar"}, {"giftId", 3}, {"uid", "1001"}});
    // Gift 3 costs 250, and the app learns it through the chips on the sender's seat.
    ASSERT_TRUE(pumpUntil([&] { return frameOf("2002")->chips() == otherChips - 250; }));
    h.advance(1.2);
    EXPECT_GT(frameOf("1001")->giftContainer().numChildren(), 0);
}

// ---- Friends ----

TEST_F(DevServerSocialE2ETest, TwoPlayersBecomeFriendsSeeEachOtherOnlineAndOneJoinsTheOthersTableByKatil) {
    ASSERT_NO_FATAL_FAILURE(signInOther());
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForRoomList());

    other->send({{"k", "abk"}, {"uid", "1001"}});
    ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::FRIEND_REQUEST); }));
    h.advance(0.3);
    EXPECT_EQ(viewOf<VFriendRequest>(ViewKeys::FRIEND_REQUEST).nameText(), "Berk Tan");
    ASSERT_TRUE(h.tap(*viewOf<VFriendRequest>(ViewKeys::FRIEND_REQUEST).acceptButton()));
    std::optional<Json> added;
    ASSERT_TRUE(pumpUntil([&] {
        // The socket's message and the app's friend list may change in either order. Once taken,
        // the message is kept: another take would overwrite it with nothing while the list is
        // still behind.
        if (!added) added = other->take("abl");
        return added && friends().isMyFriend("2002");
    }));
    EXPECT_EQ((*added)["uid"], "1001");
    ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::DIALOG); }));
    h.advance(VDialog::DROP_TIME + 0.05);
    EXPECT_EQ(viewOf<VDialog>(ViewKeys::DIALOG).title(), "Arkadaş Ekle");
    ASSERT_TRUE(h.tap(*viewOf<VDialog>(ViewKeys::DIALOG).acceptButton()));

    // Each sees the other online.
    ASSERT_TRUE(pumpUntil([&] {
        return other->take("cag", [](const Json& m) { return m["uid"] == "1001" && m["status"] == 1; }).has_value();
    }));
    ASSERT_TRUE(pumpUntil([&] {
        // Looked up afresh on each pass, since the friend may be missing or not yet in the lobby.
        auto f = friends().friendOf("2002");
        return f && f->status == FriendStatus::LOBBY;
    }));
    ASSERT_TRUE(h.tap(*h.find("footerFriends")));
    h.advance(VFriendList::SLIDE_TIME + 0.1);
    auto& panel = viewOf<VFriendList>(ViewKeys::FRIEND_LIST);
    ASSERT_EQ(panel.list()->itemCount(), 1u);
    auto* row = dynamic_cast<FriendListRenderer*>(panel.list()->rendererAt(0));
    ASSERT_NE(row, nullptr);
    // The list shortens the surname to its initial, while the request popup and the banner show
    // the full name.
    EXPECT_EQ(row->nameText(), "Berk T.");
    EXPECT_EQ(row->statusText(), "Salonda");
    testsupport::writeScreenshot(h, "devserver_friend_list");
    ASSERT_TRUE(h.tap(*h.find("friendListCatcher")));
    // Lets the panel slide out before the banner is due.
    h.advance(VFriendList::SLIDE_TIME + 0.1);

    // The friend opens a table: the banner offers "Katıl", which seats the player there.
    other->send({{"k", "aae"}, {"name", "Berk"}, {"gameCost", 100.0}, {"riskAmount", 0.0}, {"tc", 0}, {"gos", true}});
    std::optional<Json> made;
    ASSERT_TRUE(pumpUntil([&] { return (made = other->take("aae")).has_value(); }));
    ASSERT_EQ((*made)["result"], 0);
    ASSERT_TRUE(pumpUntil([&] {
        // The view is asked for its message only once it is open.
        return open(ViewKeys::FRIEND_NOTIF) &&
               viewOf<VFriendNotif>(ViewKeys::FRIEND_NOTIF).message() == "Berk Tan yeni oyun açtı.";
    }));
    h.advance(VFriendNotif::SLIDE_IN_TIME + 0.1);
    auto& banner = viewOf<VFriendNotif>(ViewKeys::FRIEND_NOTIF);
    ASSERT_TRUE(banner.actionButton() && h.shown(banner.actionButton()));
    testsupport::writeScreenshot(h, "devserver_friend_banner");
    ASSERT_TRUE(h.tap(*banner.actionButton()));
    // The game id is compared too, so sitting at some other table would not pass.
    ASSERT_TRUE(pumpUntil([&] { return open(ViewKeys::GAME) && game().gameId() == (*made)["gameId"].get<double>(); }));
    std::optional<Json> came;
    ASSERT_TRUE(pumpUntil([&] { return (came = other->take("cad")).has_value(); })) << "the friend sees the player sit";
    EXPECT_EQ((*came)["player"]["uid"], "1001");
}

// ---- The leaderboard ----

TEST_F(DevServerSocialE2ETest, TheChipLeadersShowThePlayersRealChips) {
    ASSERT_NO_FATAL_FAILURE(signInOther());
    // The other player pays 5,000 for a gift to itself at a table of its own.
    other->send({{"k", "aae"}, {"name", "Berk"}, {"gameCost", 100.0}, {"riskAmount", 0.0}, {"tc", 0}});
    ASSERT_TRUE(pumpUntil([&] { return other->take("aae").has_value(); }));
    other->send({{"k", "aar"}, {"giftId", 6}, {"uid", "2002"}});
    std::optional<Json> paid;
    // The payment is confirmed before the app signs in, so the board it opens later already counts
    // it.
    ASSERT_TRUE(pumpUntil([&] { return (paid = other->take("aar")).has_value(); }));
    ASSERT_EQ((*paid)["result"], 0);
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForRoomList());
    ASSERT_TRUE(h.tap(*h.find("footerLeaderboard")));
    auto& board = viewOf<VLeaderboard>(ViewKeys::LEADERBOARD);
    ASSERT_TRUE(pumpUntil([&] { return board.leaders().itemCount() == 2; }));
    h.advance(0.6);
    std::vector<std::string> rows;
    for (int i = 0; i < 2; ++i) {
        board.leaders().validate();
        auto* row = board.leaders().rendererAt(i);
        ASSERT_NE(row, nullptr);
        // Rank, name and chips are joined into one string, so a single comparison covers the row
        // and its place.
        rows.push_back(platform::testing::Harness::text(nodeIn(row, "leaderRank")) + " " +
                       platform::testing::Harness::text(nodeIn(row, "leaderName")) + " " +
                       platform::testing::Harness::text(nodeIn(row, "leaderChips")));
    }
    // Both start with 10,000 and the gift took 5,000 from the second player, so the order does not
    // hang on a tie.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 Zeynep A. $10,000", "2 Berk T. $5,000"}));
    testsupport::writeScreenshot(h, "devserver_leaderboard");
}

}  // namespace
}  // namespace okey
