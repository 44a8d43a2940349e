#pragma once
// Views to mediators, by the view's exact class. A mediator is made the moment its view reaches
// the display under the context view, and onRegister runs at once. It is removed (onRemove, then
// every listener and connection it made) only when its view is still off the display at the next
// sweep, so a view taken off and put back within one pass keeps its mediator.
#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Node.h"
#include "platform/mvc/Mediator.h"

namespace platform::mvc {

class MediatorMap {
public:
    MediatorMap(EventBus& bus, Injector& injector) : bus_(bus), injector_(injector) {}
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;
    ~MediatorMap();

    // Watches the subtree of this view; views elsewhere get no mediator.
    void setContextView(display::NodePtr view);

    // A view of class V already on the display gets its mediator at once.
    template <typename V, typename M>
    requires std::derived_from<M, MediatorFor<V>> && std::derived_from<V, display::Node>
    void map() {
        makers_[typeid(V)] = [](display::Node& node) -> std::unique_ptr<Mediator> {
            auto m = std::make_unique<M>();
            m->setView(static_cast<V&>(node));
            return m;
        };
        if (contextView_) scan(*contextView_);
    }

    // At each frame tick: views that left the display and are not back lose their mediators,
    // in the order they left.
    void sweep();

    Mediator* mediatorOf(const display::Node& view) const;
    std::size_t size() const { return live_.size(); }

private:
    struct Live {
        display::NodePtr view;  // kept until the mediator goes
        std::unique_ptr<Mediator> mediator;
    };
    void scan(display::Node& from);
    void leaving(display::Node& from);
    void make(display::Node& view);

    EventBus& bus_;
    Injector& injector_;
    display::NodePtr contextView_;
    std::unordered_map<std::type_index, std::function<std::unique_ptr<Mediator>(display::Node&)>> makers_;
    std::unordered_map<const display::Node*, Live> live_;
    std::vector<std::weak_ptr<display::Node>> left_;
    core::Connection onAdded_, onRemoved_;
};

}  // namespace platform::mvc
