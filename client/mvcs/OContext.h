#pragma once
// The application context: the view-to-mediator mappings, the event-to-command mappings and the
// shared singletons, each built once, in order, when the root reaches the display.
#include <memory>

#include "platform/mvc/Context.h"

namespace okey {

class Root;

class OContext : public platform::mvc::Context {
public:
    explicit OContext(const std::shared_ptr<Root>& root);

protected:
    void mapViews(platform::mvc::MediatorMap& map) override;
    void mapCommands(platform::mvc::CommandMap& map) override;
    void mapSingletons(platform::mvc::Injector& injector) override;
};

}  // namespace okey
