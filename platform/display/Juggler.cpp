/*
 * Advances a list of animated objects by a time step and drops those that have ended. Their
 * callbacks may add or remove objects meanwhile, so during an advance removal only empties a slot
 * and additions go to the end, which keeps the loop's indices valid. The outermost advanceTime()
 * erases the empty slots afterwards.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace platform::display {

void Juggler::add(std::shared_ptr<Animatable> object) {
    if (!object) return;
    if (contains(*object)) {
        // The object is already listed, so only the wish to keep it is noted. Without this, a call
        // that resets and re-adds itself in its callback would be dropped as ended.
        if (advancing_) readded_.push_back(object.get());
        return;
    }
    objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable& object) {
    for (auto& o : objects_)
        if (o.get() == &object) o.reset();
    if (!advancing_) std::erase(objects_, nullptr);
}

bool Juggler::contains(const Animatable& object) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
}

void Juggler::removeTweens(const Node& node) {
    for (auto& o : objects_)
        if (o && o->animationTarget() == &node) o.reset();
    if (!advancing_) std::erase(objects_, nullptr);
}

void Juggler::purge() {
    for (auto& o : objects_) o.reset();
    if (!advancing_) objects_.clear();
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> fn, double seconds) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), seconds, 1);
    add(call);
    return call;
}

std::shared_ptr<DelayedCall> Juggler::repeatCall(std::function<void()> fn, double interval, int repeatCount) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), interval, repeatCount);
    add(call);
    return call;
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<Node>& target, double seconds, Ease ease) {
    auto t = std::make_shared<Tween>(target, seconds, ease);
    add(t);
    return t;
}

void Juggler::advanceTime(double seconds) {
    if (seconds < 0) return;
    elapsed_ += seconds;
    // A callback may advance the juggler again. Only the outermost call cleans up, as erasing
    // would shift slots under the loop still running.
    const bool outer = !advancing_;
    advancing_ = true;
    const std::size_t count = objects_.size();  // later additions wait for the next advance
    for (std::size_t i = 0; i < count; ++i) {
        // This copy keeps the object alive if its own callback removes it.
        std::shared_ptr<Animatable> obj = objects_[i];
        if (!obj) continue;
        obj->advanceTime(seconds);
        // isComplete() alone would miss a DelayedCall that reset itself in its callback, because
        // reset() zeroes its count.
        const bool ended = obj->takeEnded() || obj->isComplete();
        if (!ended || i >= objects_.size() || objects_[i] != obj) continue;
        // Reset and added again from its own completion: it stays.
        if (auto it = std::find(readded_.begin(), readded_.end(), obj.get());
            it != readded_.end() && !obj->isComplete())
            readded_.erase(it);
        else objects_[i].reset();
    }
    if (outer) {
        advancing_ = false;
        readded_.clear();
        std::erase(objects_, nullptr);
    }
}

}  // namespace platform::display
