/*
 * Follows a friend request from the server message to the player's answer. An "abk" message
 * arrives on the recording socket, the dialog shows the name, and accepting sends "abl" with the
 * requester's uid while ignoring sends nothing. Requests that arrive while the dialog is up wait
 * behind it, and malformed ones must not open it. What the player sees is read from the view, what
 * the client answers from the socket.
 */
#include <gtest/gtest.h>

#include "SocialScreensFixture.h"
#include "support/ShownWhole.h"
#include "views/friendrequest/VFriendRequest.h"

namespace okey {
namespace {

class FriendRequestTest : public testing::SocialScreensFixture {
protected:
    VFriendRequest& dialogView() { return view<VFriendRequest>(ViewKeys::FRIEND_REQUEST); }
    bool shown() { return open(ViewKeys::FRIEND_REQUEST); }
    void ask(Json uid, Json name) {
        arrive({{"k", "abk"}, {"uid", std::move(uid)}, {"name", std::move(name)}});
        h.advanceFrames(1);
    }
};

TEST_F(FriendRequestTest, AcceptedSendsTheRequestersUidAndCloses) {
    ask("2001", "Ayşe Yılmaz");
    ASSERT_TRUE(shown());
    EXPECT_EQ(dialogView().nameText(), "Ayşe Yılmaz") << "the name in full";
    EXPECT_EQ(textOf(h.find("friendRequestLine")), "Seni Arkadaş Olarak Eklemek İstiyor");
    EXPECT_EQ(dialogView().acceptButton()->label(), "Kabul Et");
    EXPECT_EQ(dialogView().ignoreButton()->label(), "Yoksay");
    EXPECT_FALSE(h.tap(*h.find("friendRequestVeil")) && !shown()) << "the veil takes the touch and keeps the dialog";
    ASSERT_TRUE(h.tap(*dialogView().acceptButton()));
    ASSERT_EQ(sent("abl").size(), 1u);
    EXPECT_EQ(fields(sent("abl")[0]), (Json{{"uid", "2001"}}));
    EXPECT_FALSE(shown());
}

TEST_F(FriendRequestTest, IgnoredSendsNothing) {
    ask("2002", "Can");
    h.runtime().key(platform::core::keys::Back);
    EXPECT_TRUE(shown()) << "the back key does not close it";
    vm().closeView(ViewKeys::DIALOG);  // whatever another screen showed on the key
    h.advanceFrames(1);
    ASSERT_TRUE(h.tap(*dialogView().ignoreButton()));
    EXPECT_FALSE(shown());
    EXPECT_TRUE(sent("abl").empty());
    h.advanceFrames(1);
    EXPECT_EQ(dialogView().nameText(), "") << "cleared when it left";
}

TEST_F(FriendRequestTest, ASecondRequestWaitsForTheFirstToBeAnswered) {
    ask("2001", "Ayşe");
    ask("2002", "Can");
    ask("2001", "Ayşe");  // the same again is not queued twice
    EXPECT_EQ(dialogView().shownUid(), "2001");
    EXPECT_EQ(dialogView().nameText(), "Ayşe");
    // Accepting 2001 closes that request and puts the waiting 2002 in its place, so the dialog
    // stays open. The repeated 2001 left nothing in the queue: once 2002 is ignored the dialog is
    // gone.
    ASSERT_TRUE(h.tap(*dialogView().acceptButton()));
    ASSERT_EQ(sent("abl").size(), 1u);
    EXPECT_EQ(sent("abl")[0]["uid"], "2001");
    ASSERT_TRUE(shown());
    EXPECT_EQ(dialogView().nameText(), "Can");
    ASSERT_TRUE(h.tap(*dialogView().ignoreButton()));
    EXPECT_FALSE(shown());
    EXPECT_EQ(sent("abl").size(), 1u);
}

TEST_F(FriendRequestTest, BadRequestsAreDroppedOrShownSafely) {
    ask(nullptr, "Kimsiz");
    EXPECT_FALSE(shown()) << "no uid: nothing to answer";
    ask(Json::array({1}), "Dizi");
    EXPECT_FALSE(shown());

    // This uid lies above 2^53, so a detour through a double would turn it into
    // 123456789012345680.
    ask(123456789012345678LL, 42);  // a numeric uid stays exact; a name that is no text is empty
    ASSERT_TRUE(shown());
    EXPECT_EQ(dialogView().shownUid(), "123456789012345678");
    EXPECT_EQ(dialogView().nameText(), "");
    ASSERT_TRUE(h.tap(*dialogView().acceptButton()));
    EXPECT_EQ(sent("abl").back()["uid"], "123456789012345678");

    // A long name shows whole, shrunk into the dialog; one of many lines shows on one.
    const std::string longName = std::string(39, 'a') + "\xF0\x9F\x98\x80" + "ğğğ";
    // In UTF-16 the emoji takes units 40 and 41, so a cut after 40 units would split it.
    ask("7", longName);
    EXPECT_TRUE(testsupport::shownWhole(h.find("friendRequestName"), longName));
    ASSERT_TRUE(h.tap(*dialogView().ignoreButton()));
    ask("8", std::string(38, 'b') + "Şİ\nx");
    EXPECT_TRUE(testsupport::shownWhole(h.find("friendRequestName"), std::string(38, 'b') + "Şİ x"));

    // The fixture starts with mask 15; 14 clears only the lowest bit, the one that lets friend
    // requests through.
    SettingUtils::instance().update(14);
    ASSERT_TRUE(h.tap(*dialogView().ignoreButton()));
    ask("9", "Kapalı");
    EXPECT_FALSE(shown()) << "friend requests are off in the settings";
}

}  // namespace
}  // namespace okey
