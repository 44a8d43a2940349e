/*
 * Exercises the shared dialog through the running app: UIUtils::showDialog puts texts and
 * callbacks on the one dialog view, and taps, the back key or the darkener then take it away. A
 * button runs its own callback before the dialog closes, whereas the other ways out run none. Most
 * care goes into order: a dialog shown over another, callbacks that open or close views
 * themselves, and a page that also listens for the back key.
 */
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "platform/ui/Button.h"
#include "views/dialog/VDialog.h"

namespace okey {
namespace {

class DialogTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
    }
    // The same view object serves every dialog, so its texts say nothing about whether it is
    // shown; open() answers that.
    VDialog& dialog() { return *std::static_pointer_cast<VDialog>(ViewManager::instance().getView(ViewKeys::DIALOG)); }
    bool open() { return ViewManager::instance().isOpen(ViewKeys::DIALOG); }
    // Waits out the drop-in. A tap on a button before this would reach the darkener and close the
    // dialog without a callback.
    void settle() { h.advance(VDialog::DROP_TIME + 0.05); }
};

TEST_F(DialogTest, NoticeHasOneCentredTamam) {
    UIUtils::showDialog("Hata", "Bağlantı kesildi.");
    settle();
    ASSERT_TRUE(open());
    EXPECT_EQ(dialog().title(), "Hata");
    EXPECT_EQ(dialog().message(), "Bağlantı kesildi.");
    auto* accept = dialog().acceptButton();
    EXPECT_EQ(accept->label(), "Tamam");
    EXPECT_FALSE(h.shown(dialog().declineButton()));
    const auto panel = h.find("dialogBg")->bounds(nullptr);
    const auto button = accept->bounds(nullptr);
    // Both centres are compared within one unit: left edge plus half the width.
    EXPECT_NEAR(button.x + button.width / 2, panel.x + panel.width / 2, 1);
    EXPECT_TRUE(h.tap(*accept));
    EXPECT_FALSE(open());
}

TEST_F(DialogTest, EachButtonRunsItsOwnCallbackThenCloses) {
    int yes = 0, no = 0;
    UIUtils::showDialog(
        "Çıkış", "Emin misiniz?", "Evet", [&] { ++yes; }, "Hayır", [&] { ++no; });
    settle();
    auto* accept = dialog().acceptButton();
    auto* decline = dialog().declineButton();
    EXPECT_TRUE(h.shown(decline));
    EXPECT_LT(accept->bounds(nullptr).x, decline->bounds(nullptr).x);
    EXPECT_TRUE(h.tap(*decline));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(open());

    UIUtils::showDialog(
        "Çıkış", "Emin misiniz?", "Evet", [&] { ++yes; }, "Hayır", [&] { ++no; });
    settle();
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_EQ(yes, 1);
    // Still 1 from the first dialog: accepting the second must not run the decline callback too.
    EXPECT_EQ(no, 1);
}

TEST_F(DialogTest, ASecondDialogReplacesTextsAndCallbacks) {
    int first = 0, second = 0;
    UIUtils::showDialog(
        "Bir", "ilk", "Evet", [&] { ++first; }, "Hayır", [&] { ++first; });
    settle();
    // Kept to show that the second dialog refreshes the open view instead of registering a new
    // mediator.
    auto* mediator = root->context()->mediators().mediatorOf(dialog());
    UIUtils::showDialog("İki", "ikinci");
    settle();
    EXPECT_EQ(root->context()->mediators().mediatorOf(dialog()), mediator);  // kept, refreshed by update
    EXPECT_EQ(dialog().title(), "İki");
    EXPECT_FALSE(h.shown(dialog().declineButton()));
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    // The second dialog brought no callback, so the tap must not fall back on the one left from
    // the first.
    EXPECT_EQ(first, 0);

    // The opposite direction: a plain notice is replaced by a dialog that does have a callback.
    UIUtils::showDialog("Bilgi", "not");
    settle();
    UIUtils::showDialog("Soru", "yeni", "Tamam", [&] { ++second; });
    settle();
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_EQ(second, 1);
}

TEST_F(DialogTest, DarkenerBackKeyAndEarlyTapsCloseWithoutCallbacks) {
    // Both buttons add to this one counter, so a single zero at the end covers every way of
    // closing.
    int calls = 0;
    auto ask = [&] {
        UIUtils::showDialog(
            "S", "m", "Evet", [&] { ++calls; }, "Hayır", [&] { ++calls; });
    };

    ask();
    settle();
    h.press({5, 5});  // begins on the darkener, ends over the panel
    // Released right on the accept button, yet its callback must not run, as the press began
    // elsewhere.
    h.release(platform::testing::Harness::centreOf(*dialog().acceptButton()));
    EXPECT_FALSE(open());

    ask();
    settle();
    EXPECT_TRUE(h.runtime().key(platform::core::keys::Back));
    EXPECT_FALSE(open());

    ask();
    h.advance(0.1);  // still dropping in: the panel takes no touches
    h.press({240, 160});
    h.release({240, 160});
    EXPECT_FALSE(open());
    EXPECT_EQ(calls, 0);
}

// The page's listener answers Back first and calls checkExit(), then the dialog's own listener
// closes it. With the dialog open, one press must therefore end with it closed, not asked anew.
// Only "Evet" sets device.exited.
TEST_F(DialogTest, ExitPromptOverAScreenThatAsksOnBack) {
    // A page's back handler, added before the dialog's, asks to leave.
    auto page =
        bus().listen(AppEvent::PRESSED_BACK, [](platform::mvc::Event&) { DeviceUtils::instance().checkExit(); });
    h.runtime().key(platform::core::keys::Back);
    h.advanceFrames(1);
    ASSERT_TRUE(open());
    EXPECT_EQ(dialog().title(), "Çıkış");
    EXPECT_EQ(dialog().message(), "Oyundan Çıkış Yapmak İstediğinize Emin Misiniz?");

    h.runtime().key(platform::core::keys::Back);  // asks again, then the dialog closes itself
    EXPECT_FALSE(open());
    h.advanceFrames(1);

    h.runtime().key(platform::core::keys::Back);
    settle();
    ASSERT_TRUE(open());
    EXPECT_TRUE(h.tap(*dialog().declineButton()));  // "Hayır"
    EXPECT_FALSE(device.exited);
    h.advanceFrames(1);

    h.runtime().key(platform::core::keys::Back);
    settle();
    EXPECT_EQ(dialog().acceptButton()->label(), "Evet");
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_TRUE(device.exited);
}

// The callback refills the same view while the tap is still being handled. Closing blindly after
// the callback would take away the dialog just shown.
TEST_F(DialogTest, CallbackThatShowsAnotherDialogKeepsIt) {
    UIUtils::showDialog("Bir", "ilk", "Tamam", [] { UIUtils::showDialog("İki", "sonraki"); });
    settle();
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_TRUE(open());
    EXPECT_EQ(dialog().title(), "İki");
}

// By the time the callback returns, the dialog has already left its layer, so the closing step
// finds nothing to close. The two extra frames let deferred work run, such as dropping the
// mediator.
TEST_F(DialogTest, CallbackThatEmptiesEveryLayerIsHarmless) {
    UIUtils::showDialog("Yeniden", "başla", "Tamam", [] { ViewManager::instance().closeAllViews(); });
    settle();
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_FALSE(open());
    h.advanceFrames(2);
}

}  // namespace
}  // namespace okey
