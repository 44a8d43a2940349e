// The leaderboard panel on the whole app: the slide up over the page and the footer, the chip
// leaders' reply, the friends' column, the slide down, and pictures in recycled rows.
#include <fstream>
#include <sstream>

#include "LobbyScreenFixture.h"
#include "models/UserFriends.h"
#include "platform/assets/ImageCodec.h"
#include "platform/testing/FakeHttp.h"
#include "platform/ui/List.h"
#include "support/PictureBytes.h"
#include "utils/FBImageLoader.h"
#include "utils/ImageCache.h"
#include "views/leaderboard/VLeaderboard.h"
#include "ui/components/PlayerPicture.h"
#include "utils/ScreenUtils.h"

namespace okey::testing {
namespace {

class LeaderboardTest : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        UserInfo::myChips = 700;
        model<UserFriends>().initFriends(Json::parse(R"({
            "online": [{"name": "Ali Veli Can", "uid": "2001", "chips": 500, "fType": 0, "status": 1}],
            "offline": [{"name": "Ayşe", "uid": "2002", "chips": 9000, "fType": 0, "lastSeen": "dün"}]})"));
        vm().openView(ViewKeys::FOOTER);
        vm().openView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
    }
    VLeaderboard& panel() { return view<VLeaderboard>(ViewKeys::LEADERBOARD); }
    void openPanel() {
        // While a panel slides down it covers the footer: the tap may not reach the button.
        (void)h.tap(*h.find("footerLeaderboard"));
        h.advanceFrames(1);
    }
    static std::vector<std::string> column(platform::ui::ListBase& list) {
        std::vector<std::string> out;
        for (int i = 0; i < static_cast<int>(list.itemCount()); ++i) {
            list.scrollToIndex(i);
            list.validate();
            auto* row = list.rendererAt(i);
            out.push_back(textIn(row, "leaderRank") + " " + textIn(row, "leaderName") + " " +
                          textIn(row, "leaderChips"));
        }
        return out;
    }
};

TEST_F(LeaderboardTest, SlidesUpOverThePageAndTheFooterThenDownAgain) {
    socket->clearWritten();
    ASSERT_TRUE(h.tap(*h.find("footerLeaderboard")));
    h.advanceFrames(1);
    ASSERT_TRUE(vm().isOpen(ViewKeys::LEADERBOARD));
    ASSERT_EQ(sent("aap").size(), 1u);
    EXPECT_EQ(sent("aap")[0].size(), 2u);
    h.advance(0.25);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST) && vm().isOpen(ViewKeys::FOOTER)) << "still beneath the rising panel";
    h.advance(0.3);
    EXPECT_FALSE(vm().isOpen(ViewKeys::ROOM_LIST));
    EXPECT_FALSE(vm().isOpen(ViewKeys::FOOTER));
    // No room list, no room refresh while the panel is up.
    const auto rooms = sent("aai").size();
    h.advance(25);
    EXPECT_EQ(sent("aai").size(), rooms);

    serverSays({{"k", "aap"},
                {"result", 0},
                {"players", Json::array({Json{{"uid", "9"}, {"name", "Deniz Su Kaya"}, {"chips", 5e7}},
                                         Json{{"uid", "8"}, {"chips", 12.5}}, "junk",
                                         Json{{"uid", 7}, {"name", "Tek"}, {"chips", "çok"}}})}});
    EXPECT_EQ(column(panel().leaders()), (std::vector<std::string>{"1 Deniz K. $50,000,000", "2  $12.5", "3 Tek "}));

    ASSERT_TRUE(h.tap(*h.find("leaderboardClose")));
    EXPECT_TRUE(VFooter::LOCKED);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
    EXPECT_TRUE(vm().isOpen(ViewKeys::FOOTER));
    h.advanceFrames(1);
    EXPECT_EQ(sent("aai").size(), rooms + 1) << "the reopened room list asks at once";
    // Dead while the panel slides down and half a second after it has gone.
    openPanel();
    h.advance(0.55);
    openPanel();
    EXPECT_EQ(sent("aap").size(), 1u);
    EXPECT_FALSE(vm().isOpen(ViewKeys::LEADERBOARD));
    EXPECT_EQ(panel().leaders().itemCount(), 0u);
    EXPECT_TRUE(VFooter::LOCKED);
    h.advance(0.45);
    EXPECT_FALSE(VFooter::LOCKED);
    openPanel();
    EXPECT_EQ(sent("aap").size(), 2u);
    EXPECT_EQ(panel().leaders().itemCount(), 0u) << "starts empty until a reply comes";
}

TEST_F(LeaderboardTest, FriendsColumnIsRankedByChipsOnceForTheRun) {
    openPanel();
    EXPECT_EQ(column(panel().friends()),
              (std::vector<std::string>{"1 Ayşe $9,000", "2 Zeynep A. $700", "3 Ali C. $500"}));
    // A friend added later does not join; a friend's new amount shows when drawn again.
    model<UserFriends>().addFriend(Json{{"uid", "2003"}, {"name", "Yeni"}, {"chips", 1e9}});
    model<UserFriends>().friendOf("2001")->chips = 42;
    vm().closeView(ViewKeys::DIALOG);  // the notice of the added friend
    ASSERT_TRUE(h.tap(*h.find("leaderboardClose")));
    h.advance(1.2);
    openPanel();
    EXPECT_EQ(column(panel().friends()),
              (std::vector<std::string>{"1 Ayşe $9,000", "2 Zeynep A. $700", "3 Ali C. $42"}));
    // No players in a reply: an empty left column; a reply after the panel left is kept unseen.
    serverSays({{"k", "aap"}, {"players", "none"}});
    EXPECT_EQ(panel().leaders().itemCount(), 0u);
    ASSERT_TRUE(h.tap(*h.find("leaderboardClose")));
    h.advance(1.2);
    serverSays({{"k", "aap"}, {"players", Json::array({Json{{"uid", "1"}}})}});
    EXPECT_EQ(model<User>().leaderboard().size(), 1u);
    EXPECT_EQ(panel().leaders().itemCount(), 0u);
}

// Buy Chips during the slide up takes the panel's place on the popup layer; the end of that
// slide must not leave the lobby without its page and footer.
TEST_F(LeaderboardTest, BuyChipsDuringTheSlideUpKeepsThePageAndFooter) {
    openPanel();
    h.advance(0.1);
    ASSERT_TRUE(h.tap(*h.find("footerBuyChips")));
    EXPECT_FALSE(vm().isOpen(ViewKeys::LEADERBOARD));
    h.advance(1);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
    EXPECT_TRUE(vm().isOpen(ViewKeys::FOOTER));
    vm().closeView(ViewKeys::BUY_CHIPS);
    h.advanceFrames(1);
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
}

// A row reused for another player before the first player's picture came: the late picture is
// dropped, and only the row's own player's face is shown.
TEST_F(LeaderboardTest, ALatePictureNeverShowsInARowReusedForAnotherPlayer) {
    platform::testing::FakeHttp http{loop};
    http.autoComplete = false;
    ImageCache::instance().reset();
    ImageCache::instance().setHttp(&http);
    ImageCache::instance().setDecoder(&Root::assets->decoder());
    http.respond(FBImageLoader::pictureUrl("11", 0), testsupport::pngBytes(4, 4, 10));
    http.respond(FBImageLoader::pictureUrl("22", 0), testsupport::pngBytes(4, 4, 200));

    PlayerPicture holder(du(80));
    holder.show("11");
    holder.show("22");  // reused before the first picture came
    ASSERT_TRUE(http.completeNext());
    loop.poll();
    EXPECT_FALSE(holder.hasPicture()) << "the picture of 11 is not this row's";
    ASSERT_TRUE(http.completeNext());
    loop.poll();
    EXPECT_TRUE(holder.hasPicture());
    EXPECT_EQ(holder.uid(), "22");
    ImageCache::instance().reset();
}

}  // namespace
}  // namespace okey::testing
