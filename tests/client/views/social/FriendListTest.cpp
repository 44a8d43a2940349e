#include <gtest/gtest.h>

#include "support/ShownWhole.h"

#include "SocialScreensFixture.h"
#include "views/friendlist/FriendListRenderer.h"
#include "views/friendlist/VFriendList.h"

namespace okey {
namespace {

using testing::SocialScreensFixture;

class FriendListTest : public SocialScreensFixture {
protected:
    VFriendList& panel() { return view<VFriendList>(ViewKeys::FRIEND_LIST); }
    // The extra 0.05 s carries the clock past the end of the slide, so the panel is at rest and
    // takes touches.
    void openPanel() {
        vm().openView(ViewKeys::FRIEND_LIST);
        h.advance(VFriendList::SLIDE_TIME + 0.05);
    }
    // Only rows near the view have a renderer, so the list is scrolled to the row and given a
    // frame to lay out first. Renderers are reused as the list scrolls, so tests fetch the row
    // again instead of keeping it from one step to the next.
    FriendListRenderer& row(int i) {
        panel().list()->scrollToIndex(i);
        h.advanceFrames(1);
        auto* r = dynamic_cast<FriendListRenderer*>(panel().list()->rendererAt(i));
        EXPECT_NE(r, nullptr) << "no row " << i;
        return *r;
    }
    // Reads the list's data and not its renderers, so it gives the full order, with uncut names,
    // without scrolling.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < panel().list()->itemCount(); ++i)
            out.push_back((*panel().list()->data().get(i))->name);
        return out;
    }
    // The JSON copies the name, so the c_str() of a temporary string may be passed.
    static Json online(const char* uid, const char* name, int status, double chips = 1000) {
        return {{"name", name}, {"uid", uid}, {"chips", chips}, {"fType", 0}, {"status", status}};
    }
    // Carries lastSeen in place of a status; the row's "Çevrimdışı" follows from being in the
    // offline list.
    static Json offline(const char* uid, const char* name) {
        return {{"name", name}, {"uid", uid}, {"chips", 10}, {"fType", 1}, {"lastSeen", "dün"}};
    }
};

// Code unit order puts capitals before small letters and both before letters such as Ç: Z is 0x5A,
// a is 0x61 and Ç is 0xC7, hence Zil, ayna, Çam. Gizli, with status -1, is left out of the rows
// and the count, so nine friends give "8 arkadaş".
TEST_F(FriendListTest, OnlinesThenOfflinesEachByCodeUnitWithTheirStatusRows) {
    roster({{"online",
             {online("1", "Zil", 2, 150000), online("2", "ayna", 1), online("3", "Çam", 3), online("4", "Gizli", -1),
              online("5", "Aynı Masa", 4), online("6", "Yeni Durum", 9)}},
            {"offline", {offline("7", "Öz"), offline("8", "zed"), offline("9", "Ahmet Nur Kaya")}}});
    openPanel();
    EXPECT_EQ(names(), (std::vector<std::string>{"Aynı Masa", "Yeni Durum", "Zil", "ayna", "Çam", "Ahmet Nur Kaya",
                                                 "zed", "Öz"}));
    EXPECT_EQ(panel().countText(), "8 arkadaş");
    EXPECT_EQ(textOf(h.find("friendListHeading")), "ARKADAŞLARIM");

    // What a row shows for each status: only 2 offers the join button. 3 has the same text as 2
    // but another colour and no button, and the values 4 and 9 leave the text empty in grey. Names
    // are cut to the first name and the last name's initial, so "Ahmet Nur Kaya" becomes "Ahmet
    // K.".
    struct Row {
        int index;
        const char* name;
        const char* status;
        std::uint32_t color;
        bool join;
    };
    for (const Row& r : {Row{0, "Aynı M.", "", 0x999999, false}, Row{1, "Yeni D.", "", 0x999999, false},
                         Row{2, "Zil", "Oyunda", 0xBCF799, true}, Row{3, "ayna", "Salonda", 0xBCF799, false},
                         Row{4, "Çam", "Oyunda", 0xFFE26F, false}, Row{5, "Ahmet K.", "Çevrimdışı", 0x999999, false}}) {
        auto& rr = row(r.index);
        EXPECT_EQ(rr.nameText(), r.name) << r.index;
        EXPECT_EQ(rr.statusText(), r.status) << r.index;
        EXPECT_EQ(rr.statusColor(), r.color) << r.index;
        EXPECT_EQ(h.shown(rr.joinButton()), r.join) << r.index;
    }
    EXPECT_EQ(row(2).chipsText(), "$150,000");
}

TEST_F(FriendListTest, JoiningAFriendsTableSendsAadEachTapAndKeepsThePanel) {
    roster({{"online", {online("1", "Ali", 1), online("2", "Bora", 2)}}, {"offline", Json::array()}});
    openPanel();
    ASSERT_TRUE(h.tap(*row(1).joinButton()));
    ASSERT_TRUE(h.tap(*row(1).joinButton()));
    ASSERT_EQ(sent("aad").size(), 2u);
    // The payload is compared as a whole, so any added field fails the test.
    for (const auto& m : sent("aad")) EXPECT_EQ(fields(m), (Json{{"friendUid", "2"}})) << "no autoJoin";
    EXPECT_TRUE(open(ViewKeys::FRIEND_LIST));

    // The rest of a row and the panel itself do nothing; a touch outside slides it out.
    for (const auto p : {platform::testing::Harness::centreOf(row(0)), platform::display::Point{10, 310}}) {
        h.press(p);
        h.release(p);
    }
    // The log still holds the two earlier requests, so an unchanged count means these touches sent
    // nothing.
    EXPECT_EQ(sent("aad").size(), 2u);
    EXPECT_TRUE(open(ViewKeys::FRIEND_LIST));
    h.press({470, 160});
    h.release({470, 160});
    // The view stays open until the slide is over; halfway, a negative x shows the panel already
    // moving off to the left.
    h.advance(VFriendList::SLIDE_TIME / 2);
    EXPECT_TRUE(open(ViewKeys::FRIEND_LIST)) << "still sliding out";
    EXPECT_LT(panel().panel()->x, 0);
    h.advance(VFriendList::SLIDE_TIME / 2 + 0.05);
    EXPECT_FALSE(open(ViewKeys::FRIEND_LIST));
}

TEST_F(FriendListTest, StatusPushesRebuildTheOpenPanel) {
    roster({{"online", {online("1", "Ali", 2)}}, {"offline", {offline("2", "Cem")}}});
    openPanel();
    ASSERT_TRUE(h.shown(row(0).joinButton()));
    arrive({{"k", "cag"}, {"uid", "1"}, {"status", 3}, {"roomId", 4}, {"chips", 900}});
    h.advanceFrames(1);
    EXPECT_FALSE(h.shown(row(0).joinButton()));
    EXPECT_EQ(row(0).statusColor(), 0xFFE26Fu);
    EXPECT_EQ(row(0).chipsText(), "$900");

    arrive({{"k", "cag"}, {"uid", "2"}, {"status", 2}});  // the offline friend comes to a table
    h.advanceFrames(1);
    // The names read the same as before, but Cem has moved to the online part; his join button on
    // the next line proves it.
    EXPECT_EQ(names(), (std::vector<std::string>{"Ali", "Cem"}));
    EXPECT_TRUE(h.shown(row(1).joinButton()));
    // Status 0 takes Ali offline, so he drops below Cem although his name sorts first.
    arrive({{"k", "cag"}, {"uid", "1"}, {"status", 0}});
    h.advanceFrames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cem", "Ali"}));
    EXPECT_EQ(panel().countText(), "2 arkadaş");

    // A friend added meanwhile raises nothing; the next rebuild lists it and the count follows.
    arrive({{"k", "abl"}, {"result", 0}, {"uid", "5"}, {"name", "Dora"}, {"chips", 3}});
    h.advanceFrames(1);
    EXPECT_EQ(names().size(), 2u);
    // Any friend's status push will do to bring Dora in: she lands among the online friends after
    // Cem, and Ali stays last as the offline one.
    arrive({{"k", "cag"}, {"uid", "2"}, {"status", 1}});
    h.advanceFrames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cem", "Dora", "Ali"}));
    EXPECT_EQ(panel().countText(), "3 arkadaş");

    arrive({{"k", "cag"}, {"uid", "77"}, {"status", 2}});   // no friend: nothing moves
    arrive({{"k", "cag"}, {"uid", "2"}, {"status", "2"}});  // a status that is no number is dropped
    h.advanceFrames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Cem", "Dora", "Ali"}));
}

TEST_F(FriendListTest, EmptyListsSlideInAndOpeningAgainReplaysTheSlide) {
    openPanel();
    EXPECT_EQ(panel().countText(), "0 arkadaş");
    EXPECT_EQ(panel().list()->itemCount(), 0u);

    roster({{"online", {online("1", std::string(60, 'x').c_str(), -2)}}, {"offline", Json::array()}});
    // The panel is already open and at rest at x = 0, so a negative x halfway through can only
    // come from a new slide.
    vm().openView(ViewKeys::FRIEND_LIST);
    h.advance(VFriendList::SLIDE_TIME / 2);
    EXPECT_LT(panel().panel()->x, 0) << "sliding in again";
    h.press({470, 160});  // taken by nobody while it slides
    h.release({470, 160});
    // With the half already spent this makes one and a half slide times, enough for the slide in
    // to end. Had the touch outside started a close, the panel would be gone by now.
    h.advance(VFriendList::SLIDE_TIME);
    EXPECT_TRUE(open(ViewKeys::FRIEND_LIST));
    EXPECT_EQ(panel().panel()->x, 0);
    EXPECT_EQ(panel().countText(), "0 arkadaş") << "rows and count stay";
}

TEST_F(FriendListTest, LongNamesAreShownWholeShrunkToTheRow) {
    const std::string first = "Muhammedmustafaabdurrahman\xF0\x9F\x98\x80Şükrüoğlu";
    roster({{"online", {online("1", (first + " Karamehmetoğulları").c_str(), 1)}}, {"offline", Json::array()}});
    openPanel();
    EXPECT_TRUE(testsupport::shownWhole((row(0), h.find("friendRowName")), first + " K."));
}

}  // namespace
}  // namespace okey
