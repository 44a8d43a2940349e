#pragma once
// The frame clock: advances tweens, delayed calls and movie clips. It is advanced only while
// the app is active, so it halts in the background and never counts the time away.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::display {

class Node;
class Tween;
class DelayedCall;
enum class Ease;

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
    // A complete object leaves the juggler after its advance.
    virtual bool isComplete() const { return false; }
    // The node it animates, for removeTweens.
    virtual const Node* animationTarget() const { return nullptr; }

    // True once after the object ended during an advance, even if its completion restarted it:
    // the juggler then lets it go unless it was added again meanwhile.
    bool takeEnded() { return std::exchange(ended_, false); }

protected:
    void markEnded() { ended_ = true; }

private:
    bool ended_ = false;
};

class Juggler {
public:
    // Adding an object already here does nothing.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;
    // Removes every animation whose target is `node`; they run no completion.
    void removeTweens(const Node& node);
    void purge();

    std::shared_ptr<DelayedCall> delayCall(std::function<void()> fn, double seconds);
    // repeatCount 0 repeats forever.
    std::shared_ptr<DelayedCall> repeatCall(std::function<void()> fn, double interval, int repeatCount = 0);
    std::shared_ptr<Tween> tween(const std::shared_ptr<Node>& target, double seconds, Ease ease = Ease{});  // linear

    // Objects added during an advance start on the next one.
    void advanceTime(double seconds);
    double elapsed() const { return elapsed_; }
    std::size_t size() const;

private:
    std::vector<std::shared_ptr<Animatable>> objects_;
    std::vector<const Animatable*> readded_;  // added again while advancing
    double elapsed_ = 0;
    bool advancing_ = false;
};

}  // namespace platform::display
