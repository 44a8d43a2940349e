// The restart splash: its messages over 1.25 s, the sign-in that follows, and the question from
// the third restart on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecoveryFixture.h"
#include "platform/ui/Button.h"
#include "views/startup/VStartup.h"
#include "views/startup/VStartupMediator.h"

namespace okey {
namespace {

// Restarts the app and follows the splash until it raises CAN_CONNECT, the signal for the sign-in,
// which the fixture counts. The splash steps through its texts on a timer and then either raises
// the signal or, when the restart count has reached three, opens a dialog whose button raises it.
// The count lives in the ConnectionManager and is cleared by that button, so the tests can set it
// directly to reach the question sooner.
class RestartSplash : public testing::RecoveryFixture {
public:
    void SetUp() override {
        RecoveryFixture::SetUp();
        listeners += bus().listen(AppEvent::CAN_CONNECT, [this](platform::mvc::Event&) { ++canConnect; });
    }
    VStartup& splash() { return view<VStartup>(ViewKeys::STARTUP); }
    // The open check must come first, since dialog() dereferences the view. The title tells the
    // question from other dialogs under the same key.
    bool asking() { return open(ViewKeys::DIALOG) && dialog().title() == VStartupMediator::ASK_TITLE; }

    platform::core::ConnectionBag listeners;
    int canConnect = 0;
};

TEST_F(RestartSplash, TheMessagesRunForAQuarterSecondEachThenTheSignInStarts) {
    cm().restartApp();
    ASSERT_TRUE(open(ViewKeys::STARTUP));
    h.advanceFrames(1);
    EXPECT_EQ(splash().message(), "");
    // The dots run 2, 3, 1, 2, 3, padded with spaces to one length. Five steps of 0.25 s make the
    // 1.25 s after which the signal comes.
    const std::vector<std::string> shown = {"Bağlanıyor.. ", "Bağlanıyor...", "Bağlanıyor.  ", "Bağlanıyor.. ",
                                            "Bağlanıyor..."};
    for (const auto& text : shown) {
        h.advance(0.25);
        EXPECT_EQ(splash().message(), text);
    }
    EXPECT_EQ(canConnect, 1);
    EXPECT_FALSE(open(ViewKeys::DIALOG));
    h.advance(2);
    EXPECT_EQ(canConnect, 1) << "once per cycle";
    EXPECT_TRUE(open(ViewKeys::STARTUP)) << "it stays while the sign-in runs";
}

TEST_F(RestartSplash, EveryThirdRestartAsksFirstAndTheAnswerStartsTheCountOver) {
    std::vector<bool> asked;
    for (int restart = 1; restart <= 6; ++restart) {
        cm().restartApp();
        // Covers the 1.25 s cycle and the drop of a dialog that may follow it.
        h.advance(1.3 + VDialog::DROP_TIME);
        asked.push_back(asking());
        if (asking()) {
            // Nothing is raised while the question stands; the tap alone adds one. Four restarts
            // without a question and two answers give the total of 6.
            const int before = canConnect;
            EXPECT_TRUE(h.tap(*dialog().acceptButton()));
            EXPECT_EQ(canConnect, before + 1);
            EXPECT_EQ(cm().restartAttempt(), 0);
        }
    }
    EXPECT_EQ(asked, (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(canConnect, 6);
    EXPECT_EQ(dialog().acceptButton()->label(), "Oturum Aç");
}

TEST_F(RestartSplash, TheQuestionDismissedWithoutItsButtonIsAskedAgain) {
    // The restart below raises the count to 3, the first value that asks.
    cm().setRestartAttempt(2);
    cm().restartApp();
    h.advance(1.3 + VDialog::DROP_TIME);
    ASSERT_TRUE(asking());
    h.press({3, 3});
    h.release({3, 3});
    EXPECT_FALSE(open(ViewKeys::DIALOG));
    h.advance(VDialog::DROP_TIME + 0.1);
    ASSERT_TRUE(asking()) << "no dead end on the splash";
    EXPECT_EQ(canConnect, 0);
    EXPECT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_EQ(canConnect, 1);
    EXPECT_EQ(cm().restartAttempt(), 0);
}

TEST_F(RestartSplash, ARestartWhileShownRunsTheWholeCycleAgainAndProceedsOnce) {
    cm().restartApp();
    h.advance(0.8);
    EXPECT_FALSE(splash().message().empty());
    cm().restartApp();  // a drop before the authorisation completed
    EXPECT_EQ(splash().message(), "");
    // 1.8 s after the first restart its timer, due at 1.25 s, would have fired; the new cycle has
    // only run 1.0 s.
    h.advance(1.0);
    EXPECT_EQ(canConnect, 0) << "the first cycle's timer is gone";
    h.advance(0.3);
    EXPECT_EQ(canConnect, 1);
}

TEST_F(RestartSplash, ReplacedBeforeItsEndItRaisesNothing) {
    cm().restartApp();
    h.advance(0.5);
    vm().openView(ViewKeys::LOGIN);  // another page takes the page layer
    // Goes well past the 1.25 s at which the replaced splash would have raised the signal.
    h.advance(2);
    EXPECT_FALSE(open(ViewKeys::STARTUP));
    EXPECT_EQ(canConnect, 0);
}

TEST_F(RestartSplash, TheBackKeyAsksWhetherToLeave) {
    cm().restartApp();
    h.advanceFrames(2);
    // On the splash the back key opens the leave question instead of closing the page.
    raise(AppEvent::PRESSED_BACK);
    h.advance(VDialog::DROP_TIME + 0.05);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_EQ(dialog().title(), "Çıkış");
}

}  // namespace
}  // namespace okey
