#include "platform/mvc/Context.h"

#include "platform/core/Runtime.h"

namespace platform::mvc {

Context::Context(display::NodePtr contextView, bool autoStartup) : view_(std::move(contextView)) {
    injector_.mapValue(bus_);
    injector_.mapValue(injector_);
    // A derived context is not built yet here: start-up waits for the view's arrival on the display.
    if (autoStartup)
        autoStart_ = view_->connect(display::events::AddedToStage, [this](core::DispatchEvent& e) {
            if (e.target() == view_.get()) startup();
        });
}

void Context::setFrameTick(core::Signal<>& tick) {
    tick_ = tick.connect([this] { mediators_.sweep(); });
}

void Context::startup() {
    if (started_) return;
    started_ = true;
    autoStart_.disconnect();
    mediators_.setContextView(view_);
    mapViews(mediators_);
    mapCommands(commands_);
    mapSingletons(injector_);
    if (!tick_.connected()) {
        if (auto* rt = core::Runtime::current()) setFrameTick(rt->afterFrame);
    }
    onStarted();
}

}  // namespace platform::mvc
