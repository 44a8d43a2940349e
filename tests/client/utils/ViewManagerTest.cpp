#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "constants/ViewKeys.h"
#include "constants/ViewLayers.h"
#include "platform/testing/Harness.h"
#include "utils/ViewContainer.h"
#include "utils/ViewLoader.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"
#include "ui/View.h"
#include "views/footer/VFooter.h"

namespace okey {
namespace {

using platform::display::Sprite;

class CountingView : public View {
public:
    void update() override {
        ++updates;
        // Params that are absent or of another type leave lastParams at its earlier value.
        if (auto* p = paramsAs<std::string>()) lastParams = *p;
    }
    int updates = 0;
    std::string lastParams;
};

class ViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<Sprite>();
        h.stage().addChild(root);
        vm.init(root);
        for (const char* key : {ViewKeys::ROOM_LIST, ViewKeys::GAME_LIST, ViewKeys::FOOTER, ViewKeys::CREATE_GAME,
                                ViewKeys::PROFILE, ViewKeys::DAILY, ViewKeys::SETTINGS, ViewKeys::DIALOG,
                                ViewKeys::RECONNECT, ViewKeys::LOGIN, ViewKeys::CHAT})
            vm.mapViewClass<CountingView>(key);
        // Maps the footer again, now to the real class. Don't pass this key to view(), whose cast
        // to CountingView is unchecked.
        vm.mapViewClass<VFooter>(ViewKeys::FOOTER);
    }
    void TearDown() override { vm.reset(); }

    // Works only for keys mapped to CountingView; an unmapped key gives a null pointer, which is
    // dereferenced here.
    CountingView& view(const char* key) { return *std::static_pointer_cast<CountingView>(vm.getView(key)); }
    Sprite& layer(int i) { return *vm.container()->layer(i); }

    platform::testing::Harness h;
    ViewManager& vm = ViewManager::instance();
    std::shared_ptr<Sprite> root;
};

TEST_F(ViewManagerTest, PageShowsOneViewAndAnOpenOneIsRefreshedOnce) {
    vm.openView(ViewKeys::GAME_LIST);
    vm.openView(ViewKeys::ROOM_LIST, std::string("first"));
    EXPECT_FALSE(vm.isOpen(ViewKeys::GAME_LIST));
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    // The first opening does not count as an update; only opening a view that is already shown
    // does.
    EXPECT_EQ(view(ViewKeys::ROOM_LIST).updates, 0);

    vm.openView(ViewKeys::ROOM_LIST, std::string("second"));
    EXPECT_EQ(view(ViewKeys::ROOM_LIST).updates, 1);
    EXPECT_EQ(view(ViewKeys::ROOM_LIST).lastParams, "second");
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    EXPECT_EQ(layer(ViewLayers::PAGE).numChildren(), 1);
    // Asking twice gives the same object, so references from view() stay good between openings.
    EXPECT_EQ(vm.getView(ViewKeys::ROOM_LIST), vm.getView(ViewKeys::ROOM_LIST));
}

TEST_F(ViewManagerTest, PageIsUntouchableExactlyWhileAPopupIsShown) {
    vm.openView(ViewKeys::GAME_LIST);
    EXPECT_TRUE(layer(ViewLayers::PAGE).touchable);
    vm.openView(ViewKeys::CREATE_GAME);
    EXPECT_FALSE(layer(ViewLayers::PAGE).touchable);
    // The page must stay locked through the swap, since one popup leaves as the next takes its
    // place.
    vm.openView(ViewKeys::PROFILE);  // replaces the popup
    EXPECT_FALSE(vm.isOpen(ViewKeys::CREATE_GAME));
    EXPECT_FALSE(layer(ViewLayers::PAGE).touchable);
    vm.closeView(ViewKeys::CHAT);  // not shown: nothing changes
    EXPECT_FALSE(layer(ViewLayers::PAGE).touchable);
    vm.closeView(ViewKeys::PROFILE);
    EXPECT_TRUE(layer(ViewLayers::PAGE).touchable);

    vm.openView(ViewKeys::DAILY);
    // Empties the log so that the count below covers closeAllViews() alone.
    LogTracker::instance().reset();
    vm.closeAllViews();
    const auto& log = LogTracker::instance().lines();
    ASSERT_EQ(log.size(), 2u);  // the memory figures before and after
    // rfind() with position 0 tests only the start of the line, because the figures after it vary.
    EXPECT_EQ(log[0].rfind("WARN [SystemUtils] Collecting garbage. Total Memory: ", 0), 0u);
    EXPECT_NE(log[0].find(" Free Memory: "), std::string::npos);
    vm.openView(ViewKeys::LOGIN);
    // DAILY was open when everything was closed, so this shows that the page's lock was released
    // with it.
    EXPECT_TRUE(layer(ViewLayers::PAGE).touchable);
    EXPECT_FALSE(vm.isOpen(ViewKeys::GAME_LIST));
}

TEST_F(ViewManagerTest, NonClosingLayerStacksAndRaisesAReopenedView) {
    vm.openView(ViewKeys::RECONNECT);
    vm.openView(ViewKeys::DIALOG);
    Sprite& top = layer(ViewLayers::NON_CLOSING);
    ASSERT_EQ(top.numChildren(), 2);
    // The last child is drawn on top, so index 1 of 2 is the front view.
    EXPECT_EQ(top.childAt(1), vm.getView(ViewKeys::DIALOG).get());

    // RECONNECT is already shown beneath the dialog. Opening it again updates it and moves it to
    // the front without closing the dialog.
    vm.openView(ViewKeys::RECONNECT);
    EXPECT_GE(view(ViewKeys::RECONNECT).updates, 1);
    EXPECT_EQ(top.childAt(1), vm.getView(ViewKeys::RECONNECT).get());
    EXPECT_TRUE(vm.isOpen(ViewKeys::DIALOG));
}

TEST_F(ViewManagerTest, SlidePanelHidesThePageAndTheFooterLocksForOneSecond) {
    vm.openView(ViewKeys::FOOTER);
    vm.openView(ViewKeys::ROOM_LIST);
    vm.openView(ViewKeys::SETTINGS, std::string(ViewKeys::ROOM_LIST));
    auto& panel = view(ViewKeys::SETTINGS);
    // The list names the views to hide once the panel is up; the same ones come back when it
    // slides down.
    vm.animateFromBottom(panel, {ViewKeys::ROOM_LIST, ViewKeys::FOOTER});
    // The slide starts with the panel at the bottom edge, y = 320, and ends at 0.
    EXPECT_FLOAT_EQ(panel.y, 320);
    h.advance(0.25);
    // Half way up, the page can still be seen behind the panel, so it must not be closed yet.
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    h.advance(0.3);
    EXPECT_FLOAT_EQ(panel.y, 0);
    EXPECT_FALSE(vm.isOpen(ViewKeys::ROOM_LIST));
    EXPECT_FALSE(vm.isOpen(ViewKeys::FOOTER));

    vm.animateToBottom(panel);
    EXPECT_TRUE(VFooter::LOCKED);
    // The hidden views return as soon as the slide down starts, since the panel uncovers them
    // while it moves.
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    EXPECT_TRUE(vm.isOpen(ViewKeys::FOOTER));
    // The list is used up by the reopening, so a second slide down cannot open the same views
    // again.
    EXPECT_FALSE(panel.hiddenViews.has_value());
    // The panel still counts as a shown popup until its slide ends, so the page stays locked.
    EXPECT_FALSE(layer(ViewLayers::PAGE).touchable);

    const int before = panel.updates;
    vm.openView(ViewKeys::SETTINGS, std::string("refused"));  // refused while sliding down
    EXPECT_EQ(panel.updates, before);
    EXPECT_NE(panel.lastParams, "refused");

    h.advance(0.55);
    // After 0.55 s the slide is over and the page is free, but the footer lock runs on: still set
    // at 0.85 s and gone at 1.1 s.
    EXPECT_FALSE(vm.isOpen(ViewKeys::SETTINGS));
    EXPECT_FALSE(panel.isClosing());
    EXPECT_TRUE(layer(ViewLayers::PAGE).touchable);
    EXPECT_TRUE(VFooter::LOCKED);
    h.advance(0.3);
    EXPECT_TRUE(VFooter::LOCKED);
    h.advance(0.25);
    EXPECT_FALSE(VFooter::LOCKED);

    // A plain opening after the slide shows it in place, not at the bottom edge it slid to.
    vm.openView(ViewKeys::SETTINGS);
    EXPECT_TRUE(vm.isOpen(ViewKeys::SETTINGS));
    EXPECT_EQ(panel.y, 0);
}

// The page beneath a panel changes while it is up or rising (a join answered meanwhile): the
// slide closes and the slide-down reopens the new page.
TEST_F(ViewManagerTest, APanelReopensThePageThatTookThePlaceOfTheOneItHid) {
    // At 0.2 s the panel is still rising and the page is open; at 0.6 s it is up and the page is
    // already hidden.
    for (const double changedAt : {0.2, 0.6}) {
        SCOPED_TRACE(changedAt);
        vm.openView(ViewKeys::FOOTER);
        vm.openView(ViewKeys::ROOM_LIST);
        vm.openView(ViewKeys::SETTINGS);
        auto& panel = view(ViewKeys::SETTINGS);
        vm.animateFromBottom(panel, {ViewKeys::ROOM_LIST, ViewKeys::FOOTER});
        h.advance(changedAt);
        // Only the 0.2 s case gets here with the room list open. At 0.6 s nothing is shown to
        // replace, and only the record of what to reopen changes.
        if (vm.isOpen(ViewKeys::ROOM_LIST)) vm.openView(ViewKeys::GAME_LIST);
        vm.reopenInstead(ViewKeys::ROOM_LIST, ViewKeys::GAME_LIST);
        // Brings both cases to 0.6 s in all, when the slide up has ended: 0.4 s more in the first,
        // none in the second.
        h.advance(0.6 - changedAt);
        EXPECT_FALSE(vm.isOpen(ViewKeys::GAME_LIST));
        EXPECT_FALSE(vm.isOpen(ViewKeys::FOOTER));
        vm.animateToBottom(panel);
        EXPECT_TRUE(vm.isOpen(ViewKeys::GAME_LIST));
        EXPECT_FALSE(vm.isOpen(ViewKeys::ROOM_LIST));
        // Runs past the slide and the one-second footer lock, so the next round starts from a
        // settled state.
        h.advance(1.1);
        EXPECT_FALSE(vm.isOpen(ViewKeys::SETTINGS));
    }
}

TEST_F(ViewManagerTest, TakenOverSlideDownStillClosesAndUnlocks) {
    vm.openView(ViewKeys::SETTINGS);
    vm.animateToBottom(view(ViewKeys::SETTINGS));
    h.advance(0.2);
    // Both views are popups, so this one pushes SETTINGS out in the middle of its slide.
    vm.openView(ViewKeys::CREATE_GAME);
    vm.animateFromBottom(view(ViewKeys::CREATE_GAME), {});
    // The closing mark must go at once, because openView() refuses a view that is still marked as
    // sliding down.
    EXPECT_FALSE(view(ViewKeys::SETTINGS).isClosing());
    h.advance(1.1);
    // 0.2 + 1.1 = 1.3 s after the slide began: the lock is released even though that slide never
    // finished.
    EXPECT_FALSE(VFooter::LOCKED);
    vm.openView(ViewKeys::SETTINGS);
    EXPECT_TRUE(vm.isOpen(ViewKeys::SETTINGS));
    EXPECT_EQ(view(ViewKeys::SETTINGS).y, 0) << "taken over half way down";
}

TEST_F(ViewManagerTest, QueueOpensEachViewWhenThePreviousLeaves) {
    {
        ViewLoader loader;
        loader.add(ViewKeys::DAILY);
        loader.add("noSuchKey");
        loader.add(ViewKeys::ROOM_LIST, std::string("list"));
        // Three keys were added, but the unmapped one is not queued; it would never open and so
        // could not hand over to the next.
        EXPECT_EQ(loader.queued(), 2u);
        loader.start();
    }  // the queue outlives its loader
    EXPECT_TRUE(vm.isOpen(ViewKeys::DAILY));
    EXPECT_FALSE(vm.isOpen(ViewKeys::ROOM_LIST));
    // Closing the shown view is what opens the next one; the clock plays no part here.
    vm.closeView(ViewKeys::DAILY);
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    // The params given to add() are kept until the view's turn comes.
    EXPECT_EQ(*view(ViewKeys::ROOM_LIST).paramsAs<std::string>(), "list");
    vm.closeView(ViewKeys::ROOM_LIST);  // nothing left to open
    EXPECT_FALSE(vm.isOpen(ViewKeys::DAILY));
}

TEST_F(ViewManagerTest, QueueWaitsForAFirstViewThatNeverCloses) {
    ViewLoader loader;
    loader.add(ViewKeys::DAILY);
    loader.add(ViewKeys::ROOM_LIST);
    loader.start();
    // No amount of waiting moves the queue on while DAILY stays open.
    h.advance(5);
    EXPECT_FALSE(vm.isOpen(ViewKeys::ROOM_LIST));
}

TEST_F(ViewManagerTest, UnmappedKeysDoNothing) {
    EXPECT_EQ(vm.getView("nonsense"), nullptr);
    vm.openView("nonsense");
    vm.closeView("nonsense");
    EXPECT_FALSE(vm.isOpen("nonsense"));
}

// Does without the fixture, whose SetUp() would already have called init().
TEST(ViewManagerInitTest, NothingOpensBeforeInitAndNoRootIsAnError) {
    platform::testing::Harness h;
    ViewManager& vm = ViewManager::instance();
    vm.mapViewClass<CountingView>(ViewKeys::LOGIN);
    // Mapping a key works without a root, but opening it does nothing, not even an error to the
    // caller.
    vm.openView(ViewKeys::LOGIN);
    EXPECT_FALSE(vm.isOpen(ViewKeys::LOGIN));

    LogTracker::instance().reset();
    vm.init(nullptr);
    // A null root is logged and refused, and the manager stays uninitialised.
    EXPECT_FALSE(vm.initialized());
    ASSERT_FALSE(LogTracker::instance().lines().empty());
    EXPECT_EQ(LogTracker::instance().lines().back(), "ERROR [ViewManager] Root is null!");
    // There is no TearDown() here, so the mapping and the log lines are cleared by hand before
    // other tests run.
    vm.reset();
    LogTracker::instance().reset();
}

}  // namespace
}  // namespace okey
