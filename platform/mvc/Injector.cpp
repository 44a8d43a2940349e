#include "platform/mvc/Injector.h"

#include <atomic>

namespace platform::mvc {

std::size_t Injector::nextClassNumber() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

Injector::~Injector() {
    // What goes now is not handed out from the table (a late ask resolves by the map, as before).
    closing_ = true;
    resolved_.clear();
    // Later singletons may use earlier ones while they go: end them in reverse order of making.
    for (auto& [type, slot] : slots_) slot.instance.reset();
    while (!madeOrder_.empty()) madeOrder_.pop_back();
}

void* Injector::resolve(std::type_index type) {
    auto it = slots_.find(type);
    if (it == slots_.end()) {
        core::logError(std::string("Injector: nothing is mapped for ") + type.name());
        std::abort();
    }
    if (it->second.instance) return it->second.instance.get();
    if (it->second.making) {
        core::logError(std::string("Injector: singleton asked for itself while being made: ") + type.name());
        std::abort();
    }
    it->second.making = true;
    auto made = it->second.make(*this);
    if (!made) {
        core::logError(std::string("Injector: the factory made nothing for ") + type.name());
        std::abort();
    }
    // The map may have grown while the singleton was made: look the slot up again.
    auto& slot = slots_.at(type);
    slot.making = false;
    slot.instance = made;
    madeOrder_.push_back(std::move(made));
    return slot.instance.get();
}

}  // namespace platform::mvc
