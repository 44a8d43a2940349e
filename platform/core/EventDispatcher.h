#pragma once
// Events on display nodes: typed by a text, optionally bubbling up the parents.
// Listeners are kept by token (lambdas cannot be compared); dispatch runs over a snapshot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace platform::core {

class EventDispatcher;

class DispatchEvent {
public:
    explicit DispatchEvent(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~DispatchEvent() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Ends bubbling after the current dispatcher's listeners.
    void stopPropagation() { stopped_ = true; }
    // Ends delivery at once, even to the current dispatcher's remaining listeners.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }
    void preventDefault() { defaultPrevented_ = true; }
    bool defaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

using ListenerId = std::uint64_t;

class EventDispatcher {
public:
    using Listener = std::function<void(DispatchEvent&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId on(std::string_view type, Listener listener);
    // Typed variant: the listener is called only for events of that class.
    template <typename E>
    ListenerId on(std::string_view type, std::function<void(E&)> listener) {
        return on(type, [fn = std::move(listener)](DispatchEvent& e) {
            if (auto* t = dynamic_cast<E*>(&e)) fn(*t);
        });
    }
    // RAII form: the listener ends with the connection.
    [[nodiscard]] Connection connect(std::string_view type, Listener listener);
    void off(ListenerId id);
    void offAll(std::string_view type = {});
    bool hasListener(std::string_view type) const;

    // Delivers to this dispatcher, then (if the event bubbles) to each bubble parent.
    void dispatch(DispatchEvent& event);
    void dispatch(std::string_view type, bool bubbles = false);

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Keeps a dispatcher alive while an event bubbles through it (listeners may drop nodes).
    virtual std::shared_ptr<const void> retain() const { return nullptr; }
    // Calls this dispatcher's own listeners only.
    void deliver(DispatchEvent& event);

private:
    struct Entry {
        std::string type;
        ListenerId id;
        Listener fn;
        bool alive = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;  // made on first listener: most nodes never listen
};

}  // namespace platform::core
