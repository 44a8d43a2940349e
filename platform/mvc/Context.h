#pragma once
// The application context: one bus, its command map, its mediator map and its injector. Start-up
// runs in a fixed order: view mappings, command mappings, singletons, then the framework's own
// start-up. With automatic start-up it runs when the context view reaches the display.
#include "platform/core/Signal.h"
#include "platform/display/Node.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::mvc {

class Context {
public:
    explicit Context(display::NodePtr contextView, bool autoStartup = true);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    virtual ~Context() = default;

    // Runs once; a second call does nothing.
    void startup();
    bool started() const { return started_; }

    // The tick that sweeps the mediator map; without one, start-up takes the current runtime's
    // after-frame signal.
    void setFrameTick(core::Signal<>& tick);

    EventBus& bus() { return bus_; }
    Injector& injector() { return injector_; }
    CommandMap& commands() { return commands_; }
    MediatorMap& mediators() { return mediators_; }
    display::Node& contextView() { return *view_; }

protected:
    virtual void mapViews(MediatorMap&) {}
    virtual void mapCommands(CommandMap&) {}
    virtual void mapSingletons(Injector&) {}
    virtual void onStarted() {}

private:
    // Declared first so the singletons go last, after every mediator and command mapping.
    Injector injector_;
    EventBus bus_;
    CommandMap commands_{bus_, injector_};
    display::NodePtr view_;
    MediatorMap mediators_{bus_, injector_};
    core::Connection autoStart_, tick_;
    bool started_ = false;
};

}  // namespace platform::mvc
