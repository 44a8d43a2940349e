#pragma once
// Shared objects by class. A singleton is made at its first get<T>() and kept for the run;
// mapping it makes nothing. Singletons look their own dependencies up when they first need them,
// so the moment of construction does not matter and cycles between them stay harmless.
#include <concepts>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace platform::mvc {

class Injector {
public:
    template <typename T>
    using Factory = std::function<std::shared_ptr<T>(Injector&)>;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // Maps T to a singleton of Impl (T itself by default), made from the injector when the class
    // takes one, else by default construction.
    template <typename T, typename Impl = T>
    void mapSingleton() {
        mapSingleton<T>(Factory<T>([](Injector& in) -> std::shared_ptr<T> {
            if constexpr (std::constructible_from<Impl, Injector&>) return std::make_shared<Impl>(in);
            else return std::make_shared<Impl>();
        }));
    }

    template <typename T>
    void mapSingleton(Factory<T> make) {
        auto& slot = slots_[typeid(T)];
        if (slot.instance) core::logWarn("Injector: a made singleton was mapped again");
        forget<T>();
        slot =
            Slot{[make = std::move(make)](Injector& in) -> std::shared_ptr<void> { return make(in); }, nullptr, false};
    }

    // Maps T to an object that somebody else owns (a platform service, the display root).
    template <typename T>
    void mapValue(T& value) {
        slots_[typeid(T)] = Slot{nullptr, std::shared_ptr<void>(std::shared_ptr<void>{}, &value), false};
        forget<T>();
    }

    template <typename T>
    bool has() const {
        return slots_.contains(typeid(T));
    }

    template <typename T>
    bool isMade() const {
        auto it = slots_.find(typeid(T));
        return it != slots_.end() && it->second.instance;
    }

    // An unmapped class or a singleton asking for itself while it is made are programming
    // errors: logged, then the run ends.
    template <typename T>
    T& get() {
        // Commands ask for their models on every message: after the first ask the answer comes
        // from a table indexed by class number, without hashing the class.
        const std::size_t n = classNumber<T>();
        if (n < resolved_.size() && resolved_[n]) return *static_cast<T*>(resolved_[n]);
        void* object = resolve(typeid(T));
        if (closing_) return *static_cast<T*>(object);
        if (n >= resolved_.size()) resolved_.resize(n + 1, nullptr);
        resolved_[n] = object;
        return *static_cast<T*>(object);
    }

private:
    // A number per class asked for, the same in every injector.
    static std::size_t nextClassNumber();
    template <typename T>
    static std::size_t classNumber() {
        static const std::size_t n = nextClassNumber();
        return n;
    }
    template <typename T>
    void forget() {
        const std::size_t n = classNumber<T>();
        if (n < resolved_.size()) resolved_[n] = nullptr;
    }

    struct Slot {
        std::function<std::shared_ptr<void>(Injector&)> make;
        std::shared_ptr<void> instance;
        bool making;
    };
    void* resolve(std::type_index type);

    std::unordered_map<std::type_index, Slot> slots_;
    std::vector<std::shared_ptr<void>> madeOrder_;  // torn down in reverse
    std::vector<void*> resolved_;                   // by class number; null where not asked yet
    bool closing_ = false;                          // in the destructor: nothing more is kept in resolved_
};

}  // namespace platform::mvc
