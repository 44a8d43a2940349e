#include "platform/mvc/EventBus.h"

#include <algorithm>

namespace platform::mvc {

core::Connection EventBus::listen(std::string type, Handler handler, int priority) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), priority});
    auto& slot = state_->byType[type];
    auto list = slot ? std::make_shared<List>(*slot) : std::make_shared<List>();
    // After every listener of the same or a higher priority: equal priorities keep insertion order.
    auto pos = std::find_if(list->begin(), list->end(), [priority](const auto& e) { return e->priority < priority; });
    list->insert(pos, entry);
    slot = std::move(list);

    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<Entry> weakEntry = entry;
    return core::Connection([weakState, weakEntry, type = std::move(type)] {
        auto st = weakState.lock();
        auto en = weakEntry.lock();
        if (!en) return;
        en->alive = false;
        if (!st) return;
        auto it = st->byType.find(type);
        if (it == st->byType.end() || !it->second) return;
        auto rest = std::make_shared<List>(*it->second);
        std::erase(*rest, en);
        // The slot stays, empty, for the channels found on it.
        if (rest->empty()) it->second.reset();
        else it->second = std::move(rest);
    });
}

EventBus::Channel EventBus::channel(std::string_view type) {
    auto it = state_->byType.find(type);
    if (it == state_->byType.end()) it = state_->byType.emplace(std::string(type), nullptr).first;
    Channel c;
    c.state_ = state_;
    c.slot_ = &it->second;
    return c;
}

void EventBus::dispatch(Event& event) {
    auto it = state_->byType.find(event.type());
    if (it == state_->byType.end() || !it->second) return;
    // Holds the list and its entries: the bus's owner may go away during a delivery, which then
    // touches nothing of the bus.
    const std::shared_ptr<const List> snapshot = it->second;
    deliver(event, *snapshot);
}

void EventBus::deliver(Event& event, const List& listeners) {
    for (const auto& e : listeners) {
        if (event.stopped()) break;
        if (e->alive) e->fn(event);
    }
}

std::size_t EventBus::listenerCount(std::string_view type) const {
    auto it = state_->byType.find(type);
    return it == state_->byType.end() || !it->second ? 0 : it->second->size();
}

}  // namespace platform::mvc
