// The start notifier's states, its countdowns on the runtime clock (time in the background
// counts), its signals and the shake that keeps the start button dead; the table's toast.
#include <functional>
#include <string>
#include <vector>

#include "GameCompsFixture.h"
#include "platform/ui/Button.h"
#include "views/game/GameAlert.h"
#include "views/game/Notifier.h"
#include "views/game/NotifierState.h"

namespace okey::testing {
namespace {

using platform::testing::Harness;

// Counts the notifier's two signals, so that a test can tell a due start (started) from the end of
// the pause after a hand (controlled), and can notice a signal that comes twice.
class NotifierTest : public GameCompsFixture {
protected:
    void SetUp() override {
        GameCompsFixture::SetUp();
        notifier = std::make_shared<Notifier>();
        // The notifier has to be on the stage: off the display it does not hear the ticks, as a
        // test below shows.
        h.stage().addChild(notifier);
        starts = notifier->startSignal.connect([this] { ++started; });
        controls = notifier->controlSignal.connect([this] { ++controlled; });
    }

    std::shared_ptr<Notifier> notifier;
    int started = 0, controlled = 0;
    platform::core::Connection starts, controls;
};

// The owner's countdown text with n seconds left. The wording is spelled out here rather than read
// from the notifier, so a changed text fails the tests.
std::string ownerAuto(int n) {
    return "Oyunu " + std::to_string(n) + " saniye içinde başlatmazsanız, oyun otomatik başlayacaktır.";
}
std::string othersAuto(int n) { return "Oyun " + std::to_string(n) + " saniye içinde otomatik başlayacaktır."; }
// The text of the pause after a hand, which ends with the control signal and not with a start.
std::string pause(int n) { return "Yeni Oyun " + std::to_string(n) + " saniye içinde hazır olacaktır."; }

TEST_F(NotifierTest, EachStateShowsItsTextButtonAndBackground) {
    struct Case {
        int state;
        const char* text;
        bool button, background;
    };
    const Case cases[] = {
        {NotifierState::WAITING_PLAYERS, "Diğer Oyuncular Bekleniyor...", false, true},
        {NotifierState::CAN_START_GAME, "OYUNU BAŞLAT", true, false},
        {NotifierState::WAITING_OWNER_TO_START, "Oyun Kurucunun Oyunu Başlatması Bekleniyor...", false, true},
        {NotifierState::NOT_SITTING, "Boş bir yere oturunuz.", false, true},
    };
    for (const auto& c : cases) {
        // Hidden before each state, so the check below proves that updateState itself shows the
        // notifier again.
        notifier->visible = false;
        notifier->updateState(c.state);
        EXPECT_EQ(notifier->text(), c.text);
        EXPECT_TRUE(notifier->visible);
        EXPECT_EQ(notifier->startButton()->visible, c.button) << c.text;
        EXPECT_EQ(notifier->background()->visible, c.background) << c.text;
        // Dark on the yellow button, light on the dark panel.
        const auto colour = h.find<platform::display::TextField>("notifierText")->color();
        // A red part above 128 counts as light. The text must be light exactly when there is no
        // button, so CAN_START_GAME needs 128 or less.
        EXPECT_EQ(colour.r > 128, !c.button) << c.text;
        if (c.button) {
            EXPECT_TRUE(notifier->startButton()->isEnabled());
        }
    }

    // An unknown state is logged and stored, but the text stays that of the last case,
    // NOT_SITTING.
    notifier->updateState(7);
    EXPECT_TRUE(logged("Invalid state came. State: 7"));
    EXPECT_EQ(notifier->text(), "Boş bir yere oturunuz.");
    EXPECT_EQ(notifier->state(), 7);

    // During a hand the update is logged and changes nothing on show: the text stays and the start
    // button remains hidden.
    UserInfo::gameIsActive = true;
    notifier->updateState(NotifierState::CAN_START_GAME);
    EXPECT_TRUE(logged("Entered updateState in gameActive"));
    EXPECT_EQ(notifier->text(), "Boş bir yere oturunuz.");
    EXPECT_FALSE(notifier->startButton()->visible);
}

TEST_F(NotifierTest, AFirstShowingDuringAHandReadsTheWaitingText) {
    // The fixture's notifier leaves the stage so that the search by name below can only find the
    // fresh one. The hand is marked active before the fresh one is added, because the first text
    // is read when it comes on the display.
    h.stage().removeChild(*notifier);
    auto fresh = std::make_shared<Notifier>();
    UserInfo::gameIsActive = true;
    h.stage().addChild(fresh);
    EXPECT_EQ(fresh->text(), "Oyuncular Bekleniyor...");
    EXPECT_TRUE(Harness::shown(h.find("notifierText")));
}

// One course per case: the set-up as the table view drives it after a hand or with four
// players, then the text after each second and the signals at the end.
TEST_F(NotifierTest, CountdownCoursesTextBySecondAndTheirSignals) {
    struct Case {
        const char* name;
        std::function<void(Notifier&)> setUp;
        // The number of entries also sets how long the course runs: twelve texts mean eleven steps
        // of one second.
        std::vector<std::string> texts;  // at 0 s, then after each second
        int starts, controls;
    };
    const std::vector<Case> cases = {
        {"four seated, owner",
         [](Notifier& n) {
             // Ten seconds run from 10 down to 1 and the start fires at the tenth. The twelfth
             // text, at 11 s, shows that the starting text stays, and the single start that it
             // does not fire again.
             n.updateState(NotifierState::CAN_START_GAME);
             n.startAuto(true);
         },
         {ownerAuto(10), ownerAuto(9), ownerAuto(8), ownerAuto(7), ownerAuto(6), ownerAuto(5), ownerAuto(4),
          ownerAuto(3), ownerAuto(2), ownerAuto(1), "Oyun başlıyor...", "Oyun başlıyor..."},
         1,
         0},
        {"four seated, another player",
         [](Notifier& n) {
             n.updateState(NotifierState::WAITING_OWNER_TO_START);
             n.startAuto(false);
         },
         {othersAuto(10), othersAuto(9), othersAuto(8), othersAuto(7), othersAuto(6), othersAuto(5), othersAuto(4),
          othersAuto(3), othersAuto(2), othersAuto(1), "Oyun başlıyor..."},
         1,
         0},
        {"after a hand, owner of three",
         [](Notifier& n) {
             // The pause lasts six seconds: pause(6) at once, pause(0) at 6 s, and still pause(0)
             // at 7 s. It ends in one control signal and no start, although the owner could start
             // the game.
             n.postGame();
             n.updateState(NotifierState::CAN_START_GAME);
         },
         {pause(6), pause(5), pause(4), pause(3), pause(2), pause(1), pause(0), pause(0)},
         0,
         1},
        {"after a hand, spectator",
         [](Notifier& n) {
             // Here the state's own text stands at 0 s and the countdown takes over only with the
             // first tick, so pause(6) is never seen.
             n.postGame();
             n.updateState(NotifierState::NOT_SITTING);
         },
         {"Boş bir yere oturunuz.", pause(5), pause(4), pause(3), pause(2), pause(1), pause(0)},
         0,
         1},
        // The waiting state ends the pause: nothing starts, so no countdown is promised.
        {"after a hand, another player of three",
         [](Notifier& n) {
             n.postGame();
             n.updateState(NotifierState::WAITING_OWNER_TO_START);
         },
         {"Oyun Kurucunun Oyunu Başlatması Bekleniyor...", "Oyun Kurucunun Oyunu Başlatması Bekleniyor...",
          "Oyun Kurucunun Oyunu Başlatması Bekleniyor...", "Oyun Kurucunun Oyunu Başlatması Bekleniyor...",
          "Oyun Kurucunun Oyunu Başlatması Bekleniyor...", "Oyun Kurucunun Oyunu Başlatması Bekleniyor...",
          "Oyun Kurucunun Oyunu Başlatması Bekleniyor...", "Oyun Kurucunun Oyunu Başlatması Bekleniyor..."},
         0,
         0},
        // An automatic start still due from before the hand goes on over the rest of the pause.
        {"after a hand, another player with an automatic start due",
         [](Notifier& n) {
             // The start asked for before the hand outlives stopAutoStart and takes over the
             // pause's six seconds: othersAuto(5) at 1 s, the start at 6 s. The course therefore
             // ends with the start signal in place of the control signal.
             n.startAuto(false);
             n.stopAutoStart();
             n.postGame();
             n.updateState(NotifierState::WAITING_OWNER_TO_START);
         },
         {"Oyun Kurucunun Oyunu Başlatması Bekleniyor...", othersAuto(5), othersAuto(4), othersAuto(3), othersAuto(2),
          othersAuto(1), "Oyun başlıyor..."},
         1,
         0},
        // Four seated after a hand: the automatic start takes the pause's clock to ten seconds.
        {"after a hand, owner of four",
         [](Notifier& n) {
             // The owner's text shows only at 0 s. From the first tick the pause's wording returns
             // on the longer clock, pause(9) down to pause(0), and the control signal fires
             // without a start.
             n.postGame();
             n.updateState(NotifierState::CAN_START_GAME);
             n.startAuto(true);
         },
         {ownerAuto(10), pause(9), pause(8), pause(7), pause(6), pause(5), pause(4), pause(3), pause(2), pause(1),
          pause(0)},
         0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one notifier, so what the last one left is cleared first. The counters
        // are zeroed after that, so a signal sent by the clearing would not count for the next
        // case.
        notifier->prepare();
        notifier->stopAutoStart();
        started = controlled = 0;
        c.setUp(*notifier);
        std::vector<std::string> seen{notifier->text()};
        for (std::size_t i = 1; i < c.texts.size(); ++i) {
            h.advance(1);
            seen.push_back(notifier->text());
        }
        // Compared as a whole, so a failure prints the full course and not just the first wrong
        // second.
        EXPECT_EQ(seen, c.texts);
        // Two seconds more than the listed texts, to catch a signal that comes late or a second
        // time.
        h.advance(2);
        EXPECT_EQ(started, c.starts);
        EXPECT_EQ(controlled, c.controls);
        EXPECT_FALSE(notifier->isPostGame());
    }
}

TEST_F(NotifierTest, TheCountdownsRunOnTheRuntimeClockWhileInTheBackground) {
    notifier->updateState(NotifierState::WAITING_OWNER_TO_START);
    notifier->startAuto(false);
    // The extra 0.05 s keeps each reading clear of a tick. The totals are 1.05 s for 9 left, 6.05
    // s for 4 left and 10.05 s for the start.
    h.advance(1.05);
    EXPECT_EQ(notifier->text(), othersAuto(9));
    h.background(5);
    EXPECT_EQ(notifier->text(), othersAuto(4)) << "five seconds away are five seconds of the countdown";
    EXPECT_EQ(started, 0);
    h.background(4);
    EXPECT_EQ(notifier->text(), "Oyun başlıyor...");
    EXPECT_EQ(started, 1) << "the start is due even while away";

    // The pause after a hand ends in the background too; the start button comes back.
    notifier->postGame();
    notifier->updateState(NotifierState::CAN_START_GAME);
    h.advance(0.9);  // the shake is over
    // With the shake over, it is the pause that keeps the button disabled.
    EXPECT_FALSE(notifier->startButton()->isEnabled());
    // 0.9 + 2.2 is 3.1 s into the six-second pause, so 3 are left; three more seconds reach 6.1 s
    // and end it.
    h.background(2.2);
    EXPECT_EQ(notifier->text(), pause(3));
    h.background(3);
    EXPECT_EQ(controlled, 1);
    EXPECT_FALSE(notifier->isPostGame());
    EXPECT_TRUE(notifier->startButton()->isEnabled());
}

TEST_F(NotifierTest, TheStartButtonIsDeadDuringTheShakeAndWhenDisabled) {
    notifier->updateState(NotifierState::CAN_START_GAME);
    // Read before any time passes, so this is the resting place. The background is hidden in this
    // state but still moves, which lets the test follow the shake by its x.
    const float restX = notifier->background()->x;
    h.advance(0.3);
    EXPECT_GT(notifier->background()->x, restX) << "the background shakes";
    h.advance(0.2);
    EXPECT_FALSE(h.tap(*notifier->startButton())) << "0.5 s after the change";
    EXPECT_EQ(started, 0);
    // Now 0.85 s after the change: the background is back at rest and the button answers again.
    h.advance(0.35);
    EXPECT_FLOAT_EQ(notifier->background()->x, restX);
    ASSERT_TRUE(h.tap(*notifier->startButton()));
    EXPECT_EQ(started, 1);

    // Disabled with no shake running, so only the switch can stop this tap. The tap's own result
    // is ignored; what counts is that no start is signalled.
    notifier->toggleStartable(false);
    (void)h.tap(*notifier->startButton());
    EXPECT_EQ(started, 1);

    // A change during a shake starts it again from the background's place.
    notifier->toggleStartable(true);
    notifier->updateState(NotifierState::CAN_START_GAME);
    h.advance(0.7);
    // This second change comes 0.7 s into the first shake. The background must jump back to rest
    // first, or repeated changes would make it drift.
    notifier->updateState(NotifierState::CAN_START_GAME);
    EXPECT_FLOAT_EQ(notifier->background()->x, restX);
    h.advance(0.7);
    // 1.4 s after the first change but only 0.7 s after the second, so the dead time is counted
    // from the latest change.
    EXPECT_FALSE(h.tap(*notifier->startButton()));
    h.advance(0.15);
    EXPECT_TRUE(h.tap(*notifier->startButton()));
    EXPECT_EQ(started, 2);
}

TEST_F(NotifierTest, APlayerLeavingStopsTheAutomaticStartButNotThePause) {
    notifier->updateState(NotifierState::WAITING_OWNER_TO_START);
    notifier->startAuto(false);
    h.advance(3.05);
    // About seven seconds are still left here. Outside the pause this call ends both the count and
    // the automatic start, and the text falls back to that of the current state.
    notifier->resetCounter(3);
    EXPECT_FALSE(notifier->counting());
    EXPECT_FALSE(notifier->isAuto());
    EXPECT_EQ(notifier->text(), "Oyun Kurucunun Oyunu Başlatması Bekleniyor...")
        << "a stopped countdown does not stay on show";
    // Longer than the seven seconds that were left, so a countdown still running unseen would have
    // fired.
    h.advance(10);
    EXPECT_EQ(started, 0);

    notifier->postGame();
    notifier->updateState(NotifierState::CAN_START_GAME);
    h.advance(2.05);
    // The same call during the pause must leave its clock alone: 2.05 + 4 is 6.05 s, just past the
    // six-second end, where the control signal comes.
    notifier->resetCounter(1);
    EXPECT_TRUE(notifier->counting()) << "the pause goes on";
    h.advance(4);
    EXPECT_EQ(controlled, 1);
}

TEST_F(NotifierTest, OffTheDisplayTheTicksAreNotHeardAndTheStateComesBackOnReturn) {
    notifier->updateState(NotifierState::NOT_SITTING);
    notifier->startAuto(false);
    h.advance(2.05);
    h.stage().removeChild(*notifier);
    // Brings the total to 11.05 s, past the ten-second start. With no ticks heard, the text stays
    // at the 8 it showed when the notifier was removed.
    h.advance(9);
    EXPECT_EQ(started, 0) << "a table left does not start";
    EXPECT_EQ(notifier->text(), othersAuto(8));
    // Coming back on the display, the notifier reads its text from the state again, not from the
    // old countdown.
    h.stage().addChild(notifier);
    EXPECT_EQ(notifier->text(), "Boş bir yere oturunuz.");
}

TEST_F(NotifierTest, PictureOfTheOwnersCountdownOverTheRack) {
    drawOnTable();
    auto rack = UIUtils::createImage("istaka", 0, 425);
    rack->x = (480 - rack->width()) / 2;
    // Index 1 is just above the felt at 0 and below the notifier.
    h.stage().addChildAt(rack, 1);
    notifier->updateState(NotifierState::CAN_START_GAME);
    notifier->startAuto(true);
    h.advance(3.05);
    EXPECT_EQ(notifier->text(), ownerAuto(7));
    savePicture("table_notifier_countdown.png");

    // Ends the first countdown, so the second picture shows the plain waiting text even after a
    // second has passed.
    notifier->stopAutoStart();
    notifier->prepare();
    notifier->updateState(NotifierState::WAITING_OWNER_TO_START);
    h.advance(1);
    EXPECT_EQ(notifier->text(), "Oyun Kurucunun Oyunu Başlatması Bekleniyor...");
    savePicture("table_notifier_waiting.png");
}

// A suite of its own, so the shared assets are loaded again for it and the notifier is not
// created.
class GameAlertTest : public GameCompsFixture {};

TEST_F(GameAlertTest, TheToastFadesInStaysAndFadesOutAndTheLatestWins) {
    auto alert = std::make_shared<GameAlert>();
    h.stage().addChild(alert);
    EXPECT_FALSE(alert->visible);
    // Taps go through the toast to the table below it.
    EXPECT_FALSE(alert->touchable);

    alert->show("Önce taş çekmelisiniz.");
    EXPECT_TRUE(alert->visible);
    EXPECT_FLOAT_EQ(alert->alpha, 0);
    // Half-way through the fade-in: the alpha is between 0.2 and 0.8 at 0.15 s and full by 0.35 s.
    h.advance(0.15);
    EXPECT_GT(alert->alpha, 0.2f);
    EXPECT_LT(alert->alpha, 0.8f);
    h.advance(0.2);
    EXPECT_FLOAT_EQ(alert->alpha, 1);
    EXPECT_EQ(alert->text(), "Önce taş çekmelisiniz.");

    h.advance(2);  // 2.35 s in: a second message replaces the first at once
    alert->show("Ayşe K. çifte gidiyor.");
    EXPECT_EQ(alert->text(), "Ayşe K. çifte gidiyor.");
    // 5.55 s after the first message and 3.2 s after the second. A fade-out left over from the
    // first would have hidden the toast by now, so show() must cancel it.
    h.advance(3.2);
    EXPECT_TRUE(alert->visible) << "the second stays its full time";
    EXPECT_FLOAT_EQ(alert->alpha, 1);
    h.advance(0.5);
    EXPECT_FALSE(alert->visible);

    alert->show("15 taşınız var.");
    h.advance(1);
    // Taken off while still fully shown, so the emptied text comes from the removal and not from
    // the end of the fade.
    alert->removeFromParent();
    EXPECT_EQ(alert->text(), "") << "off the display the text is emptied";
}

TEST_F(GameAlertTest, PictureOfAnAlertOnTheTable) {
    drawOnTable();
    auto alert = std::make_shared<GameAlert>();
    h.stage().addChild(alert);
    alert->show("Yerden çektiğiniz taşı aynı el içinde atamazsınız.");
    // Past the fade-in and well before the fade-out, so the picture has the toast at full
    // strength.
    h.advance(1);
    savePicture("table_alert.png");
}

}  // namespace
}  // namespace okey::testing
