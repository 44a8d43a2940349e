#pragma once
// The app's one event bus. Delivery is synchronous and re-entrant: a listener that raises another
// event runs that event's listeners to the end before it continues. Listeners of a type hear an
// event by priority (higher first), then in the order they were added. Delivery runs over a
// snapshot: a listener added meanwhile does not hear the event, one removed meanwhile is skipped.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/mvc/Event.h"

namespace platform::mvc {

class EventBus {
public:
    using Handler = std::function<void(Event&)>;

private:
    struct Entry {
        Handler fn;
        int priority;
        bool alive = true;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    // Each type's list is replaced, never changed in place: a delivery keeps the list it started
    // with as its snapshot, for the price of one reference instead of a copy per event. A type
    // keeps its slot once it had a listener (empty when it has none now), so a channel's slot
    // stays where it was found.
    // Looked up by a text view as well, without making a string of it.
    struct TypeHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view type) const { return std::hash<std::string_view>{}(type); }
    };
    using Slot = std::shared_ptr<const List>;
    struct State {
        std::unordered_map<std::string, Slot, TypeHash, std::equal_to<>> byType;
    };
    static void deliver(Event& event, const List& listeners);

public:
    // Reserved for the command map, so mapped commands run before every other listener.
    static constexpr int kCommandPriority = std::numeric_limits<int>::max();

    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    [[nodiscard]] core::Connection listen(std::string type, Handler handler, int priority = 0);

    // A listener for events of one class: an event of another class under the same type is
    // logged and skipped rather than handed over as the wrong class.
    template <typename E>
    [[nodiscard]] core::Connection listenAs(const std::string& type, std::function<void(E&)> handler,
                                            int priority = 0) {
        return listen(
            type,
            [type, handler = std::move(handler)](Event& ev) {
                if (auto* typed = dynamic_cast<E*>(&ev)) {
                    handler(*typed);
                } else {
                    core::logError("EventBus: event \"" + type + "\" is not of the class its listener expects");
                }
            },
            priority);
    }

    // A type's place on the bus, found once: an event raised through it costs no look-up. It
    // reaches whoever listens to the type at the moment of each delivery, and is safe to keep
    // past the bus's end.
    class Channel {
    public:
        Channel() = default;
        bool bound() const { return slot_ != nullptr; }
        // Whether an event raised through it would reach anyone now.
        bool heard() const { return slot_ && *slot_; }

    private:
        friend class EventBus;
        std::shared_ptr<State> state_;  // keeps the slot
        const Slot* slot_ = nullptr;
    };
    Channel channel(std::string_view type);

    void dispatch(Event& event);
    // As dispatch, for an event of the channel's type; an unbound channel, or one of another bus,
    // goes by the event's type.
    void dispatch(const Channel& channel, Event& event) {
        if (channel.state_ != state_) return dispatch(event);
        if (const Slot snapshot = *channel.slot_) deliver(event, *snapshot);
    }

    // Builds and delivers E only when someone listens for its type, with one look-up: nothing is
    // made for nobody. The listeners are those of the moment of the call.
    template <typename E, typename... A>
    void raiseIfHeard(std::string_view type, A&&... args) {
        auto it = state_->byType.find(type);
        if (it != state_->byType.end()) raiseOn<E>(it->second, type, std::forward<A>(args)...);
    }
    // The same through a channel of this bus, without the look-up.
    template <typename E, typename... A>
    void raiseIfHeard(const Channel& channel, std::string_view type, A&&... args) {
        if (channel.state_ != state_) return raiseIfHeard<E>(type, std::forward<A>(args)...);
        raiseOn<E>(*channel.slot_, type, std::forward<A>(args)...);
    }

    template <typename E, typename... A>
    void raise(A&&... args) {
        E event(std::forward<A>(args)...);
        dispatch(event);
    }

    std::size_t listenerCount(std::string_view type) const;
    // Whether an event of the type would reach anyone: a raiser may skip building what nobody hears.
    bool heard(std::string_view type) const {
        auto it = state_->byType.find(type);
        return it != state_->byType.end() && it->second;
    }

private:
    template <typename E, typename... A>
    static void raiseOn(const Slot& slot, std::string_view type, A&&... args) {
        // A copy on purpose: the delivery holds the list it started with, which a listener may
        // replace in the slot meanwhile.
        const Slot snapshot = slot;  // NOLINT(performance-unnecessary-copy-initialization)
        if (!snapshot) return;
        E event(std::string(type), std::forward<A>(args)...);
        deliver(event, *snapshot);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::mvc
