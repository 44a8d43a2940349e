/*
 * Runs tweens, delayed calls and a movie clip through simulated time and checks what they leave on
 * their display objects. The timed tests build a Harness, give work to its juggler and call
 * h.advance, which moves the clock and fires callbacks along the way. Callbacks count calls or
 * reset the tween for another run, and the expectations read the state once advance has returned.
 * Advances stop short of a deadline or run past it by a margin, so no check depends on the exact
 * frame in which something ends.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/DelayedCall.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/testing/Harness.h"

using namespace platform::display;
using platform::testing::Harness;

namespace {
constexpr float deg = std::numbers::pi_v<float> / 180;
}

TEST(Tween, MovesToExactTargetValuesAndCallsBack) {
    Harness h;
    auto q = std::make_shared<Quad>(10, 10);
    q->alpha = 0;
    // This ease goes past 1 on its way, so landing on exactly 100, 50 and 1 below shows that the
    // overshoot leaves nothing behind.
    auto t = h.juggler().tween(q, 0.5, Ease::EaseOutBack);
    t->moveTo(100, 50).fadeTo(1);
    t->delay = 0.3;
    int started = 0, updated = 0, completed = 0;
    t->onStart = [&] { ++started; };
    t->onUpdate = [&] { ++updated; };
    t->onComplete = [&] { ++completed; };
    // Time is still inside the 0.3 s delay, so neither onStart nor a first change of x may happen.
    h.advance(0.29);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(q->x, 0);
    // The clock is now at 0.59, which is 0.29 s into the 0.5 s move. The last advance takes it to
    // 0.89, past the end at 0.8.
    h.advance(0.3);
    EXPECT_EQ(started, 1);
    EXPECT_GT(q->x, 0);
    h.advance(0.3);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(q->x, 100);
    EXPECT_FLOAT_EQ(q->y, 50);
    EXPECT_FLOAT_EQ(q->alpha, 1);
    // Only three advances were made, so more than ten updates means that advance splits its time
    // into small steps.
    EXPECT_GT(updated, 10);
    EXPECT_FALSE(h.juggler().contains(*t));
}

TEST(Tween, ResetFromItsOwnCompletionRunsAgain) {
    // The rotater: three legs chained on one tween.
    Harness h;
    auto q = std::make_shared<Quad>(10, 10);
    std::shared_ptr<Tween> t = std::make_shared<Tween>(q, 0.3);
    int legs = 0;
    // The callback has a name and captures itself by reference, so that each leg can install it
    // again as the completion of the next one.
    std::function<void()> next = [&] {
        ++legs;
        if (legs == 1) {
            t->reset(q, 0.4);
            t->rotateTo(720 * deg);
            t->onComplete = next;
            h.juggler().add(t);
        } else if (legs == 2) {
            t->reset(q, 0.3);
            t->animate(TweenProperty::Y, 0).fadeTo(0);
            t->onComplete = next;
            h.juggler().remove(*t);  // removing and adding back inside the callback works too
            h.juggler().add(t);
        }
    };
    q->y = 60;
    q->alpha = 0;
    t->animate(TweenProperty::Y, 0).fadeTo(1);
    t->onComplete = next;
    h.juggler().add(t);
    // The legs last 0.3, 0.4 and 0.3 s and so end at about 0.3, 0.7 and 1.0. The advances stop at
    // 0.35, 0.8 and 1.15, just after each end.
    h.advance(0.35);
    EXPECT_EQ(legs, 1);
    EXPECT_FLOAT_EQ(q->alpha, 1);
    h.advance(0.45);
    EXPECT_EQ(legs, 2);
    EXPECT_FLOAT_EQ(q->rotation, 720 * deg);
    h.advance(0.35);
    EXPECT_EQ(legs, 3);
    EXPECT_FLOAT_EQ(q->alpha, 0);
    // The third completion takes neither branch of the callback, so nothing adds the tween again
    // and it drops out of the juggler.
    EXPECT_FALSE(h.juggler().contains(*t));
}

TEST(Tween, RepeatWithReverseEndsWhereItStarted) {
    struct Case {
        int repeats;
        float from, to, expectedEnd;
    } cases[] = {
        {4, -15, 15, -15},  // the wiggle: four legs, back at the start
        {3, 0, 10, 10},     // odd legs end at the target
        {2, 1, 1.5f, 1},    // the pulse grows and shrinks back
    };
    for (const auto& c : cases) {
        Harness h;
        auto q = std::make_shared<Quad>(10, 10);
        q->x = c.from;
        auto t = h.juggler().tween(q, 0.5);
        t->animate(TweenProperty::X, c.to);
        t->repeatCount = c.repeats;
        t->reverse = true;
        int done = 0;
        t->onComplete = [&] { ++done; };
        // For four legs this stops at 1.9 s of 2.0 and the next advance reaches 2.1. Completion
        // comes once after the last leg, not once per leg.
        h.advance(0.5 * c.repeats - 0.1);
        EXPECT_EQ(done, 0);
        h.advance(0.2);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(q->x, c.expectedEnd) << c.repeats << " legs";
    }
}

TEST(Tween, RemovedTweenRunsNoCompletionAndRemoveTweensByTarget) {
    Harness h;
    auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1);
    int done = 0;
    auto ta = h.juggler().tween(a, 1);
    ta->moveTo(10, 10);
    ta->onComplete = [&] { ++done; };
    auto tb = h.juggler().tween(b, 1);
    tb->moveTo(10, 10);
    tb->onComplete = [&] { ++done; };
    h.advance(0.5);
    // Tween a is halfway here, so its x stays short of 10 and only b's completion is counted.
    h.juggler().removeTweens(*a);
    h.advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_LT(a->x, 10);
    EXPECT_FLOAT_EQ(b->x, 10);
}

TEST(Tween, TargetGoneMidwayIsHarmless) {
    Harness h;
    auto q = std::make_shared<Quad>(1, 1);
    auto t = h.juggler().tween(q, 1);
    t->moveTo(5, 5);
    h.advance(0.2);
    // This drops the test's own reference. The null target at the end shows that the tween does
    // not keep its target alive.
    q.reset();
    h.advance(1);
    EXPECT_EQ(t->target(), nullptr);
}

TEST(Tween, EasingsStartAtZeroAndEndAtOne) {
    for (Ease e : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::EaseInBack, Ease::EaseOutBack,
                   Ease::EaseOutElastic, Ease::EaseOutBounce}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-5);
        EXPECT_NEAR(ease(e, 1), 1, 1e-5);
    }
    EXPECT_GT(ease(Ease::EaseOutBack, 0.8f), 1) << "overshoot";
    EXPECT_EQ(easeByName("easeOutElastic"), Ease::EaseOutElastic);
    EXPECT_EQ(easeByName("unknown"), Ease::Linear);
}

TEST(MovieClip, PlaysLoopsAndTakesASetFrame) {
    Harness h;
    std::vector<TexturePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Texture::fromBitmap(Bitmap(4, 4), 1, "f" + std::to_string(i)));
    auto clip = std::make_shared<MovieClip>(frames, 4);
    h.juggler().add(clip);
    // At 4 frames a second each frame lasts 0.25 s, so 0.55 s falls in frame 2. After 1.05 s the
    // one-second clip has wrapped round to frame 0.
    h.advance(0.55);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->texture()->name(), "f2");
    h.advance(0.5);
    EXPECT_EQ(clip->currentFrame(), 0) << "looped";
    clip->pause();
    clip->setCurrentFrame(99);
    EXPECT_EQ(clip->currentFrame(), 3) << "clamped to the last frame";
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->loop = false;
    int done = 0;
    auto c = clip->completed.connect([&] { ++done; });
    clip->play();
    // Twice the clip's length, so a clip that does not loop must stay on its last frame and signal
    // completion just once.
    h.advance(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(done, 1);
}

TEST(Tween, ResetInsideCompletionWithoutAddingItAgainWaitsToBeAdded) {
    Harness h;
    auto q = std::make_shared<Quad>(1, 1);
    auto t = h.juggler().tween(q, 0.2);
    t->moveTo(10, 0);
    t->onComplete = [&] { t->reset(q, 0.2).moveTo(0, 0); };  // prepared for later
    // About 0.3 s remain after the completion, enough to bring x back to 0 if the reset tween were
    // still running.
    h.advance(0.5);
    EXPECT_FLOAT_EQ(q->x, 10);
    EXPECT_FALSE(h.juggler().contains(*t));
    h.juggler().add(t);
    h.advance(0.3);
    EXPECT_FLOAT_EQ(q->x, 0);

    int calls = 0;
    // Declared before it is assigned because the lambda captures it by reference and uses it when
    // the call fires.
    std::shared_ptr<DelayedCall> call;
    call = h.juggler().delayCall(
        [&] {
            if (++calls == 1) call->reset();
        },
        0.1);
    // There is time for several 0.1 s calls, so a count of 1 shows that reset alone does not
    // schedule another.
    h.advance(0.5);
    EXPECT_EQ(calls, 1) << "a finished call reset from inside runs only when added again";
}
