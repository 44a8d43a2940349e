/*
 * Drives the Runtime through the harness or by direct steps and checks its two kinds of time.
 * Timers follow real time, also in the background, while the juggler's frame clock moves only when
 * the app is active. Other tests fix the order of work inside a step, how timers and delayed calls
 * repeat, restart and end, and how key events are cancelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Timer.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/testing/Harness.h"

using platform::core::Runtime;
using platform::core::Timer;
using platform::testing::Harness;

TEST(Runtime, FrameClockHaltsInTheBackgroundWhileTimersGoOn) {
    Harness h;
    int ticks = 0, calls = 0;
    // The period is in milliseconds, and a repeat count of 0 means no end.
    Timer timer(100, 0);
    auto c = timer.ticked.connect([&] { ++ticks; });
    timer.start();
    h.juggler().delayCall([&] { ++calls; }, 1.0);

    h.advance(0.5);
    EXPECT_EQ(ticks, 5);
    // Ten seconds away at one tick per 100 ms adds 100 ticks to the five before.
    h.background(10);
    EXPECT_EQ(ticks, 105);  // timers keep running while away
    EXPECT_EQ(calls, 0);    // the frame clock did not count the time away
    EXPECT_NEAR(h.juggler().elapsed(), 0.5, 1e-9);
    EXPECT_EQ(h.runtime().getTimer(), 10500);
    // The two advances bring the frame clock to 0.99 and then 1.01 seconds, one on either side of
    // the call's delay.
    h.advance(0.49);
    EXPECT_EQ(calls, 0);
    h.advance(0.02);
    EXPECT_EQ(calls, 1);
}

TEST(Runtime, TheStepThatResumesDoesNotHandTheTimeAwayToTheFrameClock) {
    Harness h;
    int calls = 0;
    h.juggler().delayCall([&] { ++calls; }, 1.0);
    auto& rt = h.runtime();
    rt.deactivate();
    // Input is polled early in a step, so the runtime becomes active while the 30 seconds of that
    // same step are still to be handed out. getTimer() counts them all, but the juggler may get no
    // more than a small part.
    rt.inputPoll = [&] { rt.activate(); };  // the window comes back during a long, suspended step
    rt.step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(h.juggler().elapsed(), 0.05);
    EXPECT_EQ(rt.getTimer(), 30000);
}

TEST(Runtime, StepRunsItsWorkInOrder) {
    Harness h;
    std::vector<std::string> order;
    auto& rt = h.runtime();
    rt.inputPoll = [&] { order.push_back("input"); };
    auto poller = rt.addPoller([&] {
        order.push_back("network");
        // Work posted by a poller runs in the same step, after the pollers and before the timers.
        rt.post([&] { order.push_back("posted"); });
    });
    // Due after 10 ms, so the 16 ms step reaches it; with one repeat it is finished before the
    // second step.
    Timer timer(10, 1);
    auto t = timer.ticked.connect([&] { order.push_back("timer"); });
    timer.start();
    h.juggler().delayCall([&] { order.push_back("juggler"); }, 0);
    h.stage().top().on("enterFrame", [&](auto&) { order.push_back("enterFrame"); });
    auto after = rt.afterFrame.connect([&] { order.push_back("afterFrame"); });

    rt.step(0.016);
    EXPECT_EQ(order,
              (std::vector<std::string>{"input", "network", "posted", "timer", "juggler", "enterFrame", "afterFrame"}));
    order.clear();
    rt.deactivate();
    // Pollers also run in the background, so this one has to go before the check that input is all
    // that is left.
    poller.disconnect();
    rt.step(0.016);
    EXPECT_EQ(order, (std::vector<std::string>{"input"}));  // nothing of the frame while away
}

TEST(Runtime, TimerCountsCompletesAndGrowsWhileRunning) {
    Harness h;
    Timer timer(100, 3);
    int ticks = 0, done = 0;
    auto a = timer.ticked.connect([&] { ++ticks; });
    auto b = timer.completed.connect([&] { ++done; });
    timer.start();
    h.advance(0.25);
    EXPECT_EQ(timer.currentCount(), 2);
    // Raising the count of a running timer keeps the two ticks already made, so three more follow
    // and completed fires once.
    timer.setRepeatCount(5);  // the turn timer grows on each take
    h.advance(1);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(timer.running());
    // Sets the count back to zero so that start() begins a new run.
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    timer.start();
    h.advance(0.1);
    EXPECT_EQ(timer.currentCount(), 1);
}

TEST(Runtime, SeveralTicksInOneLongStepComeInTimeOrder) {
    Harness h;
    std::string seq;
    Timer fast(100, 0), slow(250, 0);
    auto a = fast.ticked.connect([&] { seq += 'f'; });
    auto b = slow.ticked.connect([&] { seq += 's'; });
    fast.start();
    slow.start();
    h.runtime().step(0.5);
    EXPECT_EQ(seq, "ffsfffs");  // 100 200 250 300 400 500 500: a tie goes to the older timer
    EXPECT_EQ(fast.currentCount(), 5);
    EXPECT_EQ(slow.currentCount(), 2);
}

TEST(Runtime, TimerDestroyedInsideItsTickIsSafe) {
    Harness h;
    auto timer = std::make_unique<Timer>(50, 0);
    // The callback destroys the timer, and with it the signal that is calling it. Four ticks fit
    // in the step of 0.2 seconds, and those after the first must be dropped.
    auto c = timer->ticked.connect([&] { timer.reset(); });
    timer->start();
    h.runtime().step(0.2);
    EXPECT_EQ(timer, nullptr);
}

TEST(Runtime, RepeatingDelayedCallsAndReset) {
    Harness h;
    int n = 0;
    auto call = h.juggler().repeatCall([&] { ++n; }, 0.5, 3);
    // The calls come at 0.5, 1.0 and 1.5 seconds, after which the juggler lets go of it.
    h.advance(2);
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(h.juggler().contains(*call));

    int fired = 0;
    auto once = h.juggler().delayCall([&] { ++fired; }, 1);
    h.advance(0.8);
    // Reset at 0.8, the call is now due at 1.8: nothing at 1.6, and fired by 1.9.
    once->reset([&] { ++fired; }, 1);  // restarted from the full delay
    h.advance(0.8);
    EXPECT_EQ(fired, 0);
    h.advance(0.3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(h.juggler().size(), 0u);  // completed: gone
    // Without arguments the callback and delay are kept. The finished call has left the juggler,
    // so it must be added again to run.
    once->reset();
    h.juggler().add(once);
    h.juggler().add(once);  // a call already there is not added twice
    EXPECT_EQ(h.juggler().size(), 1u);
    h.advance(1.1);
    EXPECT_EQ(fired, 2);
}

TEST(Runtime, KeyDefaultCanBeCancelledAndLaterListenersStopped) {
    Harness h;
    int later = 0;
    h.stage().on("keyDown", [](platform::core::DispatchEvent& e) {
        // The cast relies on "keyDown" being dispatched with a KeyEvent.
        auto& k = static_cast<platform::core::KeyEvent&>(e);
        if (k.keyCode == platform::core::keys::Back) {
            k.preventDefault();
            k.stopImmediatePropagation();
        }
    });
    h.stage().on("keyDown", [&](auto&) { ++later; });
    // key() returns true when a listener prevented the default. The second listener sits on the
    // same stage and is skipped for Back but reached for other keys.
    EXPECT_TRUE(h.runtime().key(platform::core::keys::Back));
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(h.runtime().key('A'));
    EXPECT_EQ(later, 1);
}
