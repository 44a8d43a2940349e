#pragma once
// Maps event types to command classes. Each mapping is a bus listener at the command priority,
// so for one type the commands run in mapping order and before every other listener.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/mvc/Command.h"

namespace platform::mvc {

class CommandMap {
public:
    CommandMap(EventBus& bus, Injector& injector) : bus_(bus), injector_(injector) {}
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    template <typename Cmd>
    requires std::derived_from<Cmd, Command> && std::default_initializable<Cmd>
    void map(const std::string& type) {
        add(type, [](CommandMap& map, Event& event) {
            // Made on the stack: one per event, gone when it has run, as from the heap but
            // without an allocation per message.
            Cmd command;
            map.run(event, command);
        });
    }

    std::size_t size() const { return mappings_.size(); }

private:
    using Runner = void (*)(CommandMap&, Event&);
    void add(const std::string& type, Runner runner);
    void run(Event& event, Command& command);

    EventBus& bus_;
    Injector& injector_;
    std::vector<core::Connection> mappings_;
};

}  // namespace platform::mvc
