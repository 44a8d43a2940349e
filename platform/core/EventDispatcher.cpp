/*
 * Keeps listeners as shared entries and calls those whose type matches an event, first on the
 * target and then, for a bubbling event, up its parents. dispatch fixes the chain and calls
 * deliver on each dispatcher in turn, which runs over a copy of the matching entries. Removal
 * clears an entry's alive flag before erasing it, so a copy already being walked skips it too.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace platform::core {
namespace {
// One counter serves every dispatcher, so two of them do not hand out the same id; the first is 1,
// leaving 0 unused.
ListenerId nextId() {
    static ListenerId id = 0;
    return ++id;
}
}  // namespace

ListenerId EventDispatcher::on(std::string_view type, Listener listener) {
    if (!state_) state_ = std::make_shared<State>();
    const ListenerId id = nextId();
    state_->entries.push_back(std::make_shared<Entry>(Entry{std::string(type), id, std::move(listener)}));
    return id;
}

Connection EventDispatcher::connect(std::string_view type, Listener listener) {
    const ListenerId id = on(type, std::move(listener));
    // Holding the state weakly lets the connection outlive the dispatcher: disconnecting then does
    // nothing.
    std::weak_ptr<State> weak = state_;
    return Connection([weak, id] {
        auto st = weak.lock();
        if (!st) return;
        for (auto& e : st->entries)
            if (e->id == id) e->alive = false;
        std::erase_if(st->entries, [id](const auto& e) { return e->id == id; });
    });
}

void EventDispatcher::off(ListenerId id) {
    if (!state_) return;
    for (auto& e : state_->entries)
        if (e->id == id) e->alive = false;
    std::erase_if(state_->entries, [id](const auto& e) { return e->id == id; });
}

void EventDispatcher::offAll(std::string_view type) {
    if (!state_) return;
    // An empty type matches every entry.
    for (auto& e : state_->entries)
        if (type.empty() || e->type == type) e->alive = false;
    std::erase_if(state_->entries, [](const auto& e) { return !e->alive; });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    if (!state_) return false;
    return std::any_of(state_->entries.begin(), state_->entries.end(),
                       [type](const auto& e) { return e->type == type; });
}

void EventDispatcher::deliver(DispatchEvent& event) {
    if (!state_ || state_->entries.empty()) return;
    auto keep = state_;  // a listener may end this dispatcher
    // A listener that adds another may reallocate the entries, so the loop walks a copy; the
    // newcomer waits for the next delivery.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : keep->entries)
        if (e->type == event.type()) snapshot.push_back(e);
    event.currentTarget_ = this;
    for (const auto& e : snapshot) {
        // stopPropagation alone does not end this loop; dispatch tests stopped_ before moving to
        // the next dispatcher.
        if (event.stoppedNow_) break;
        if (e->alive) e->fn(event);
    }
}

void EventDispatcher::dispatch(DispatchEvent& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        auto keep = retain();
        deliver(event);
        return;
    }
    // The chain is taken first so a listener that re-parents nodes does not redirect the bubble.
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<const void>>> chain;
    for (auto* p = this; p; p = p->bubbleParent()) chain.emplace_back(p, p->retain());
    for (auto& [p, keep] : chain) {
        if (event.stopped_) break;
        p->deliver(event);
    }
}

void EventDispatcher::dispatch(std::string_view type, bool bubbles) {
    DispatchEvent e{std::string(type), bubbles};
    dispatch(e);
}

}  // namespace platform::core
