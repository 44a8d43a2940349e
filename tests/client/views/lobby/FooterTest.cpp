// The footer bar on the whole app: its amounts, where each button leads, the panel lock and the
// Rate Us rules.
#include "LobbyScreenFixture.h"
#include "models/RatingTracker.h"
#include "constants/Platforms.h"
#include "platform/testing/FakeRatingDialog.h"
#include "views/footer/VFooterMediator.h"

namespace okey::testing {
namespace {

// Opens the footer, taps its buttons by name and checks the result through the messages sent, the
// views opened with their payloads, and the count of click sounds. Model changes and bus events
// drive the amounts and the Rate Us button, so those tests need no server reply. Sends, clicks and
// recorded openings build up within a test, which is why the expected numbers grow from step to
// step. VFooter::LOCKED is static state shared by all footers.
class FooterTest : public LobbyScreenFixture {
protected:
    void openFooter() {
        vm().openView(ViewKeys::FOOTER);
        h.advanceFrames(1);
    }
    // A missing button gives false, so the calling ASSERT_TRUE fails instead of dereferencing
    // null. A button that is locked still gives true, because the tap lands on it.
    bool tap(const char* name) {
        auto* n = h.find(name);
        return n && h.tap(*n);
    }
    std::string text(const char* name) { return h.text(h.find(name)); }
};

TEST_F(FooterTest, ChipsAndOnlineCountInTheirFormats) {
    openFooter();
    struct Case {
        double chips;
        const char* chipsText;
        int online;
        const char* onlineText;
    };
    // Whole amounts are grouped by thousands, while 2.5 keeps its fraction and gets no padding to
    // two decimals.
    for (const Case c : {Case{1000000, "$1,000,000", 0, "0 Online"}, Case{2.5, "$2.5", 5000000, "5,000,000 Online"},
                         Case{0, "$0", 12, "12 Online"}}) {
        model<User>().setChips(c.chips);
        model<Lobby>().setNumOnline(c.online);
        PostEvent fetched(PostEvent::ROOMS_FETCHED);
        bus().dispatch(fetched);
        EXPECT_EQ(text("footerChips"), c.chipsText);
        EXPECT_EQ(text("footerOnline"), c.onlineText);
    }
    // A huge amount shrinks its font to stay in its box.
    auto* chips = h.find<platform::display::TextField>("footerChips");
    // Measured while the field still shows "$0" from the last case, which needs no shrinking. The
    // next setChips() has to refresh the text by itself, as no event follows it.
    const float normal = chips->usedFontSize();
    model<User>().setChips(987654321987.0);
    EXPECT_LT(chips->usedFontSize(), normal);
    EXPECT_LE(chips->textBounds().width, chips->boxWidth() + 0.5f);
}

TEST_F(FooterTest, ButtonsOpenTheirScreensByKey) {
    vm().openView(ViewKeys::ROOM_LIST);
    openFooter();
    ASSERT_TRUE(tap("footerPlayNow"));
    ASSERT_EQ(sent("aan").size(), 1u);
    EXPECT_EQ(sent("aan")[0].size(), 2u) << sent("aan")[0].dump();
    EXPECT_EQ(clicks(), 1);

    ASSERT_TRUE(tap("footerFriends"));
    EXPECT_TRUE(vm().isOpen(ViewKeys::FRIEND_LIST));
    vm().closeView(ViewKeys::FRIEND_LIST);
    ASSERT_TRUE(tap("footerBuyChips"));
    EXPECT_TRUE(vm().isOpen(ViewKeys::BUY_CHIPS));
    // The payload is a std::any; having no value is how a plain opening differs from one with a
    // message.
    EXPECT_FALSE(recorded(ViewKeys::BUY_CHIPS).opened.back().has_value()) << "opened without a message";
    vm().closeView(ViewKeys::BUY_CHIPS);
    EXPECT_EQ(clicks(), 1) << "the store and friends play no sound";

    // Settings names the page it will hide: the room list, else the table list.
    ASSERT_TRUE(tap("footerSettings"));
    ASSERT_TRUE(vm().isOpen(ViewKeys::SETTINGS));
    // The cast throws unless the payload holds exactly a std::string, so a key passed as a bare
    // character pointer would fail here.
    EXPECT_EQ(std::any_cast<std::string>(recorded(ViewKeys::SETTINGS).opened.back()), "roomList");
    EXPECT_EQ(clicks(), 2);
    vm().closeView(ViewKeys::SETTINGS);
    vm().closeView(ViewKeys::ROOM_LIST);
    ASSERT_TRUE(tap("footerSettings"));
    // The table list is the fallback once the room list is closed; this test never opens it.
    EXPECT_EQ(std::any_cast<std::string>(recorded(ViewKeys::SETTINGS).opened.back()), "gameList");
    vm().closeView(ViewKeys::SETTINGS);

    // Locked while a panel slides down: the panels' buttons are dead and silent, the rest work.
    VFooter::LOCKED = true;
    const auto opened = recorded(ViewKeys::SETTINGS).opened.size();
    ASSERT_TRUE(tap("footerSettings"));
    ASSERT_TRUE(tap("footerLeaderboard"));
    EXPECT_EQ(recorded(ViewKeys::SETTINGS).opened.size(), opened);
    EXPECT_FALSE(vm().isOpen(ViewKeys::LEADERBOARD));
    // Play Now and the two earlier Settings taps make three; the two locked taps add nothing.
    EXPECT_EQ(clicks(), 3);
    ASSERT_TRUE(tap("footerFriends"));
    EXPECT_TRUE(vm().isOpen(ViewKeys::FRIEND_LIST));
}

TEST_F(FooterTest, RateUsByRating) {
    platform::testing::FakeRatingDialog kit;
    root->context()->injector().mapValue<platform::services::RatingDialog>(kit);
    // The prompt text compared below is the Android one, so the platform is fixed before any
    // footer opens.
    UserInfo::platform = Platforms::ANDROID;
    struct Case {
        int rating;
        bool canRate;  // the store kit's conditions for this rating
        bool shown;
        bool storeDialog;  // a tap asks for the store's dialog, else opens "rateUs"
    };
    // Ratings -1 and 0 show the button whatever the kit says, and a tap opens the in-app view. A 2
    // hides it even when the kit agrees. A 5 depends on the kit: hidden when its conditions fail,
    // otherwise shown and leading to the store's dialog.
    const Case cases[] = {{-1, false, true, false},
                          {0, false, true, false},
                          {2, true, false, false},
                          {5, false, false, false},
                          {5, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        // The footer must really close and register again, since that is when it decides whether
        // to show the button.
        vm().closeView(ViewKeys::FOOTER);
        vm().closeView(ViewKeys::RATE_US);
        h.advanceFrames(1);
        kit.prompts.clear();
        auto& tracker = model<RatingTracker>();
        // The kit gives the case's answer only while the tracker takes the rating, then goes back
        // to true. The row with 5 and false therefore stays hidden only if the answer from these
        // two calls is the one that counts.
        kit.conditions = c.canRate;
        tracker.init(c.rating);
        tracker.setMyRating(c.rating);
        kit.conditions = true;
        model<User>().appRating = c.rating;
        openFooter();
        auto* button = h.find("footerRateUs");
        ASSERT_EQ(h.shown(button), c.shown);
        if (!c.shown) continue;
        ASSERT_TRUE(h.tap(*button));
        EXPECT_EQ(vm().isOpen(ViewKeys::RATE_US), !c.storeDialog);
        // Just one of the two routes may be taken: a store prompt or the "rateUs" view, never
        // both.
        ASSERT_EQ(kit.prompts.size(), c.storeDialog ? 1u : 0u);
        if (c.storeDialog) {
            EXPECT_EQ(kit.prompts[0].title, "Yıldız Ver!");
            EXPECT_EQ(kit.prompts[0].message, VFooterMediator::ANDROID_RATING_MESSAGE);
            EXPECT_EQ(kit.prompts[0].never, "Bir Daha Sorma");
        }
    }
    // Once rated, the button stays hidden until the footer registers again.
    PostEvent given(PostEvent::RATING_GIVEN);
    bus().dispatch(given);
    EXPECT_FALSE(h.shown(h.find("footerRateUs")));
    vm().closeView(ViewKeys::FOOTER);
    h.advanceFrames(1);
    openFooter();
    EXPECT_TRUE(h.shown(h.find("footerRateUs")));
}

}  // namespace
}  // namespace okey::testing
