/*
 * Gives views under the context view their mediators and ends those whose views stay away. Added
 * events run through scan to make, which fills live_; Removed events only queue views in left_,
 * and sweep decides later which mediators go.
 */
#include "platform/mvc/MediatorMap.h"

#include <algorithm>

#include "platform/display/Sprite.h"

namespace platform::mvc {
namespace {

// The node and everything below it, parents first; taken before any mediator can change the tree.
void collect(display::Node& node, std::vector<display::NodePtr>& out) {
    out.push_back(node.ptr());
    if (auto* s = dynamic_cast<display::Sprite*>(&node)) {
        for (int i = 0; i < s->numChildren(); ++i) collect(*s->childAt(i), out);
    }
}

display::Node* targetNode(core::DispatchEvent& e) { return dynamic_cast<display::Node*>(e.target()); }

}  // namespace

// Mediators still live here lose their connections but get no onRemove.
MediatorMap::~MediatorMap() {
    onAdded_.disconnect();
    onRemoved_.disconnect();
    for (auto& [node, live] : live_) live.mediator->detachAll();
}

void MediatorMap::setContextView(display::NodePtr view) {
    contextView_ = std::move(view);
    onAdded_ = contextView_->connect(display::events::Added, [this](core::DispatchEvent& e) {
        if (auto* n = targetNode(e)) scan(*n);
    });
    onRemoved_ = contextView_->connect(display::events::Removed, [this](core::DispatchEvent& e) {
        if (auto* n = targetNode(e)) leaving(*n);
    });
    // Added events tell only of later arrivals, so views already in the tree are found here.
    scan(*contextView_);
}

void MediatorMap::scan(display::Node& from) {
    if (!from.stage() || makers_.empty()) return;
    std::vector<display::NodePtr> nodes;
    collect(from, nodes);
    // An onRegister earlier in this loop may have taken a node off or already given it a mediator,
    // so both are checked per node.
    for (const auto& n : nodes)
        if (n->stage() && !live_.contains(n.get())) make(*n);
}

void MediatorMap::make(display::Node& view) {
    auto it = makers_.find(typeid(view));
    if (it == makers_.end()) return;  // not mapped: no mediator
    auto mediator = it->second(view);
    mediator->attach(bus_, injector_);
    Mediator& m = *mediator;
    // Entered before onRegister, so a scan set off from there finds the view live and makes no
    // second mediator.
    live_.emplace(&view, Live{view.ptr(), std::move(mediator)});
    m.onRegister();
}

void MediatorMap::leaving(display::Node& from) {
    // Works only while the node still has its stage; once that is gone, nothing is queued.
    if (!from.stage() || live_.empty()) return;
    std::vector<display::NodePtr> nodes;
    collect(from, nodes);
    for (const auto& n : nodes)
        if (live_.contains(n.get())) left_.push_back(n);
}

void MediatorMap::sweep() {
    if (left_.empty()) return;
    // Views that leave during an onRemove below land in the emptied left_ and wait for the next
    // sweep.
    auto batch = std::exchange(left_, {});
    for (auto& weak : batch) {
        auto view = weak.lock();
        if (!view || view->stage()) continue;  // back on the display: it keeps its mediator
        auto it = live_.find(view.get());
        if (it == live_.end()) continue;  // already gone (left twice in one pass)
        // Off the map first, so onRemove may open or close views safely.
        Live gone = std::move(it->second);
        live_.erase(it);
        gone.mediator->onRemove();
        gone.mediator->detachAll();
    }
}

Mediator* MediatorMap::mediatorOf(const display::Node& view) const {
    auto it = live_.find(&view);
    return it == live_.end() ? nullptr : it->second.mediator.get();
}

}  // namespace platform::mvc
