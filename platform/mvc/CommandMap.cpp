/*
 * Connects event types to commands: a bus listener calls the runner, which builds the command and
 * passes it to run().
 */
#include "platform/mvc/CommandMap.h"

#include "platform/core/Log.h"

namespace platform::mvc {

void CommandMap::add(const std::string& type, Runner runner) {
    mappings_.push_back(bus_.listen(
        type, [this, runner](Event& e) { runner(*this, e); }, EventBus::kCommandPriority));
}

void CommandMap::run(Event& event, Command& command) {
    command.injector_ = &injector_;
    command.bus_ = &bus_;
    // Must succeed before execute(), since event() dereferences the pointer set here.
    if (!command.bindEvent(event)) {
        core::logError("CommandMap: event \"" + event.type() + "\" is not of the class its command takes");
        return;
    }
    command.execute();
}

}  // namespace platform::mvc
