#pragma once
// A mediator stands between one view and the rest of the app. The bus listeners and signal
// connections it makes through listen() and connect() end with it, right after onRemove.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Signal.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"

namespace platform::mvc {

class Mediator {
public:
    Mediator() = default;
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;
    virtual ~Mediator() = default;

    virtual void onRegister() {}
    virtual void onRemove() {}

    // Bus and injector are handed over before onRegister.
    void attach(EventBus& bus, Injector& injector) {
        bus_ = &bus;
        injector_ = &injector;
    }
    // Ends every listener and connection made through the helpers below.
    void detachAll() { connections_.clear(); }

protected:
    EventBus& bus() const { return *bus_; }
    Injector& injector() const { return *injector_; }
    template <typename T>
    T& inject() const {
        return injector_->get<T>();
    }
    void dispatch(Event& e) const { bus_->dispatch(e); }

    void listen(std::string type, EventBus::Handler handler, int priority = 0) {
        connections_ += bus_->listen(std::move(type), std::move(handler), priority);
    }
    template <typename E>
    void listenAs(std::string type, std::function<void(E&)> handler, int priority = 0) {
        connections_ += bus_->listenAs<E>(std::move(type), std::move(handler), priority);
    }
    template <typename... A, typename F>
    void connect(core::Signal<A...>& signal, F&& slot) {
        connections_ += signal.connect(std::forward<F>(slot));
    }
    void keep(core::Connection c) { connections_ += std::move(c); }

private:
    EventBus* bus_ = nullptr;
    Injector* injector_ = nullptr;
    core::ConnectionBag connections_;
};

// A mediator of views of class V: the view is handed over as its own class.
template <typename V>
class MediatorFor : public Mediator {
public:
    using ViewType = V;
    void setView(V& v) { view_ = &v; }

protected:
    V& view() const { return *view_; }

private:
    V* view_ = nullptr;
};

}  // namespace platform::mvc
