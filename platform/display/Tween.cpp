/*
 * Moves a node's numeric fields from their present values to set ends over time, shaped by an
 * easing curve. The setters only record ends; advanceTime does the work, counting through the
 * delay, reading the start values, then writing the fields and calling the callbacks. The node is
 * held weakly, so a tween never keeps it alive. Callbacks may reset the tween, which the
 * generation counter reveals to the step still running.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Node.h"

namespace platform::display {

float ease(Ease e, float p) {
    constexpr float s = 1.70158f;
    switch (e) {
        case Ease::Linear: return p;
        case Ease::EaseIn: return p * p * p;
        case Ease::EaseOut: {
            const float q = p - 1;
            return q * q * q + 1;
        }
        case Ease::EaseInOut:
            // Two half-size curves joined at 0.5: p = 0.25 gives easeIn(0.5) / 2 = 0.0625, and p =
            // 0.75 gives easeOut(0.5) / 2 + 0.5 = 0.9375.
            return p < 0.5f ? ease(Ease::EaseIn, p * 2) / 2 : ease(Ease::EaseOut, (p - 0.5f) * 2) / 2 + 0.5f;
        case Ease::EaseInBack: return p * p * ((s + 1) * p - s);
        case Ease::EaseOutBack: {
            const float q = p - 1;
            return q * q * ((s + 1) * q + s) + 1;
        }
        case Ease::EaseOutElastic: {
            // At p = 1 the formula would land about 0.0005 above 1, so the end points are returned
            // exactly.
            if (p == 0 || p == 1) return p;
            constexpr float period = 0.3f;
            constexpr float shift = period / 4;
            return std::pow(2.f, -10 * p) * std::sin((p - shift) * (2 * std::numbers::pi_v<float>) / period) + 1;
        }
        case Ease::EaseOutBounce: {
            constexpr float k = 7.5625f, l = 2.75f;
            // Four parabolas that meet at height 1: at p = 1 / l the first gives k / (l * l) = 1,
            // and each later one is shifted to touch 1 at both its ends.
            if (p < 1 / l) return k * p * p;
            if (p < 2 / l) {
                p -= 1.5f / l;
                return k * p * p + 0.75f;
            }
            if (p < 2.5f / l) {
                p -= 2.25f / l;
                return k * p * p + 0.9375f;
            }
            p -= 2.625f / l;
            return k * p * p + 0.984375f;
        }
    }
    return p;
}

Ease easeByName(std::string_view n) {
    static constexpr std::pair<std::string_view, Ease> names[] = {
        {"linear", Ease::Linear},
        {"easeIn", Ease::EaseIn},
        {"easeOut", Ease::EaseOut},
        {"easeInOut", Ease::EaseInOut},
        {"easeInBack", Ease::EaseInBack},
        {"easeOutBack", Ease::EaseOutBack},
        {"easeOutElastic", Ease::EaseOutElastic},
        {"easeOutBounce", Ease::EaseOutBounce},
    };
    for (const auto& [name, e] : names)
        if (name == n) return e;
    return Ease::Linear;
}

namespace {
float* field(Node& n, TweenProperty p) {
    switch (p) {
        case TweenProperty::X: return &n.x;
        case TweenProperty::Y: return &n.y;
        case TweenProperty::Alpha: return &n.alpha;
        case TweenProperty::ScaleX:
        case TweenProperty::Scale: return &n.scaleX;
        case TweenProperty::ScaleY: return &n.scaleY;
        case TweenProperty::Rotation: return &n.rotation;
    }
    return nullptr;
}
}  // namespace

Tween::Tween(const std::shared_ptr<Node>& target, double seconds, Ease e) { reset(target, seconds, e); }

Tween& Tween::reset(const std::shared_ptr<Node>& target, double seconds, Ease e) {
    target_ = target;
    // The floor keeps the divisions by total_ away from zero.
    total_ = std::max(0.0001, seconds);
    ease_ = e;
    current_ = 0;
    delay = 0;
    repeatCount = 1;
    repeatDelay = 0;
    reverse = false;
    onStart = onUpdate = onComplete = onRepeat = nullptr;
    props_.clear();
    started_ = false;
    delayed_ = false;
    cycles_ = 0;
    // Tells an advanceTime that is still on the stack that its run is over.
    ++generation_;
    return *this;
}

Tween& Tween::animate(TweenProperty p, float to) {
    // Split in two so that each axis starts from its own value; field() would give scaleX alone.
    if (p == TweenProperty::Scale) {
        animate(TweenProperty::ScaleX, to);
        return animate(TweenProperty::ScaleY, to);
    }
    for (auto& existing : props_)
        if (existing.property == p) {
            existing.end = to;
            return *this;
        }
    // The start of 0 is a placeholder, overwritten with the node's value when the run starts.
    props_.push_back({p, 0, to});
    return *this;
}
Tween& Tween::moveTo(float x, float y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
Tween& Tween::scaleTo(float s) { return animate(TweenProperty::Scale, s); }
Tween& Tween::fadeTo(float a) { return animate(TweenProperty::Alpha, a); }
Tween& Tween::rotateTo(float r) { return animate(TweenProperty::Rotation, r); }

Node* Tween::target() const { return target_.lock().get(); }

float Tween::progress() const { return static_cast<float>(std::clamp(current_ / total_, 0.0, 1.0)); }

// Cycles count from 0, so with repeatCount 3 the tween is complete at the end of cycle 2; with 0
// it never is.
bool Tween::isComplete() const { return repeatCount != 0 && cycles_ >= repeatCount - 1 && current_ >= total_; }

void Tween::apply(float ratio) {
    auto node = target_.lock();
    // With the node gone nothing is written, yet time and callbacks carry on.
    if (!node) return;
    const bool backwards = reverse && cycles_ % 2 == 1;
    const float v = ease(ease_, backwards ? 1 - ratio : ratio);
    for (const auto& p : props_)
        if (float* f = field(*node, p.property)) *f = p.start + (p.end - p.start) * v;
}

void Tween::advanceTime(double seconds) {
    if (seconds <= 0 || isComplete()) return;
    // Read at the first advance, so a delay set after construction still counts. Time below zero
    // is waiting time.
    if (!delayed_) {
        delayed_ = true;
        current_ = -delay;
    }  // the delay runs first
    const double previous = current_;
    const double rest = total_ - current_;
    // Time beyond this cycle's end: at 0.9 of 1 second, a step of 0.3 leaves 0.2 for the next
    // cycle.
    const double carry = seconds > rest ? seconds - rest : 0;
    current_ = std::min(total_, current_ + seconds);
    if (current_ <= 0) return;

    const std::uint64_t gen = generation_;
    // A step that ends exactly on 0 returns above, and the next one still passes this test.
    if (!started_ && previous <= 0) {
        started_ = true;
        if (auto node = target_.lock())
            for (auto& p : props_)
                if (float* f = field(*node, p.property)) p.start = *f;
        if (onStart) {
            // Called through a copy, because a reset inside the callback clears the member while
            // it would be running.
            auto fn = onStart;
            fn();
        }
        if (gen != generation_) return;  // reset from inside
    }

    apply(static_cast<float>(current_ / total_));
    if (onUpdate) {
        auto fn = onUpdate;
        fn();
    }
    if (gen != generation_) return;

    if (previous < total_ && current_ >= total_) {
        if (repeatCount == 0 || cycles_ < repeatCount - 1) {
            ++cycles_;
            // The next cycle waits below zero as the first did, and the fields keep their last
            // values meanwhile.
            current_ = -repeatDelay;
            if (onRepeat) {
                auto fn = onRepeat;
                fn();
            }
            if (gen != generation_) return;
        } else {
            markEnded();
            auto fn = onComplete;  // it may reset this tween and add it again
            if (fn) fn();
            // Reset from inside: the new run starts on the next advance, once it is in a juggler.
            if (gen != generation_) return;
        }
    }
    // A long step runs through several cycles: 2.5 seconds on a 1 second tween with three cycles
    // and no delays ends halfway through the third. Time left after the last cycle is dropped.
    if (carry > 0 && !isComplete()) advanceTime(carry);
}

}  // namespace platform::display
