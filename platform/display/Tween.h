#pragma once
// Animates numeric properties of a node on the frame clock. Reusable: reset() works on a
// running or finished tween, including from inside its own onComplete.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Juggler.h"

namespace platform::display {

enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, EaseInBack, EaseOutBack, EaseOutElastic, EaseOutBounce };
enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Scale, Rotation };

// Progress 0..1 through an easing.
float ease(Ease e, float ratio);
// "linear", "easeIn", "easeOut", "easeInOut", "easeInBack", "easeOutBack", "easeOutElastic",
// "easeOutBounce"; unknown names are linear.
Ease easeByName(std::string_view name);

class Tween : public Animatable {
public:
    Tween(const std::shared_ptr<Node>& target, double seconds, Ease ease = Ease::Linear);

    Tween& animate(TweenProperty property, float to);
    Tween& moveTo(float x, float y);
    Tween& scaleTo(float s);
    Tween& fadeTo(float a);
    Tween& rotateTo(float radians);

    // Forgets properties, callbacks, delay and repeats and starts over.
    Tween& reset(const std::shared_ptr<Node>& target, double seconds, Ease ease = Ease::Linear);

    double delay = 0;
    int repeatCount = 1;  // 0 repeats forever
    double repeatDelay = 0;
    bool reverse = false;  // each repeat runs the other way
    std::function<void()> onStart, onUpdate, onComplete, onRepeat;

    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    float progress() const;
    Node* target() const;

    void advanceTime(double seconds) override;
    bool isComplete() const override;
    const Node* animationTarget() const override { return target(); }

private:
    struct Prop {
        TweenProperty property;
        float start, end;
    };
    void apply(float ratio);

    std::weak_ptr<Node> target_;
    double total_;
    double current_ = 0;
    Ease ease_;
    std::vector<Prop> props_;
    bool started_ = false;
    bool delayed_ = false;
    bool reversed_ = false;
    int cycles_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace platform::display
