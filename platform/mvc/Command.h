#pragma once
// A command is made anew for one event, runs execute() once and is dropped: it keeps no state
// between events. CommandFor<E> hands the event over as its own class.
#include <typeinfo>

#include "platform/mvc/Event.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"

namespace platform::mvc {

class Command {
public:
    virtual ~Command() = default;
    virtual void execute() = 0;

protected:
    Injector& injector() const { return *injector_; }
    EventBus& bus() const { return *bus_; }
    template <typename T>
    T& inject() const {
        return injector_->get<T>();
    }
    void dispatch(Event& e) const { bus_->dispatch(e); }

private:
    friend class CommandMap;
    virtual bool bindEvent(Event& e) = 0;
    Injector* injector_ = nullptr;
    EventBus* bus_ = nullptr;
};

template <typename E>
class CommandFor : public Command {
public:
    using EventType = E;

protected:
    E& event() const { return *event_; }

private:
    bool bindEvent(Event& e) final {
        // The exact class is the usual case: answered without a search of the class tree.
        if (typeid(e) == typeid(E)) event_ = static_cast<E*>(&e);
        else event_ = dynamic_cast<E*>(&e);
        return event_ != nullptr;
    }
    E* event_ = nullptr;
};

}  // namespace platform::mvc
