/*
 * Keeps an ordered list of shared child pointers and a raw parent pointer in each child, and sends
 * events as the tree changes. Adding detaches the node from its old parent, inserts and links it,
 * then announces it; removal announces first, while the child is still linked, then unlinks it.
 * Listeners run in the middle of both and may change the tree, so positions and parents are
 * checked again afterwards. Drawing walks the list forwards and hit testing walks it backwards, so
 * the child painted last is the first to be hit.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform::display {

// Needs a node owned by a shared_ptr. The extra reference keeps it alive if a listener drops the
// last other one.
void broadcast(Node& node, std::string_view type) {
    NodePtr keep = node.shared_from_this();
    if (node.hasListener(type)) node.dispatch(type, false);
    if (auto* s = node.asSprite()) {
        const auto kids = s->children();  // listeners may change the tree
        for (const auto& c : kids) broadcast(*c, type);
    }
}

Sprite::~Sprite() {
    // Children held elsewhere can outlive the container, so their raw parent pointers must not be
    // left dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

Node& Sprite::addChild(NodePtr child) { return addChildAt(std::move(child), numChildren()); }

Node& Sprite::addChildAt(NodePtr child, int index) {
    Node& node = *child;
    // Walks up from this container, so adding a node to itself or to its own descendant is refused
    // before a cycle can form. The refused node is still returned.
    if (const Sprite* s = node.asSprite(); s && s->contains(this)) {
        core::logError("addChild: a container cannot hold itself or an ancestor");
        return node;
    }
    if (node.parent_ == this) {
        // Already here: only move it.
        setChildIndex(node, std::min(index, numChildren() - 1));
        return node;
    }
    // Detaching runs listeners that can change this list too, so the index is clamped only
    // afterwards: 9 in a list of three becomes 3, an append.
    if (node.parent_) node.parent_->removeChild(node);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(child));
    node.parent_ = this;
    node.dispatch(events::Added, true);
    // An Added listener may have taken the node away again, hence the second look at its parent.
    if (node.parent_ == this && stage()) broadcast(node, events::AddedToStage);
    return node;
}

NodePtr Sprite::removeChild(Node& child, bool dispose) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, dispose);
}

NodePtr Sprite::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive through the listeners and after the erase.
    NodePtr child = children_[static_cast<std::size_t>(index)];
    child->dispatch(events::Removed, true);
    if (stage()) broadcast(*child, events::RemovedFromStage);
    // A listener may have moved it meanwhile.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void Sprite::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    // Going from the top down leaves the lower indexes valid; the test against numChildren() ends
    // the loop if listeners shrink the list below i.
    for (int i = end - 1; i >= begin && i < numChildren(); --i) removeChildAt(i, dispose);
}

Node* Sprite::childAt(int index) const {
    if (index < 0) index += numChildren();  // negative counts from the top
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)].get() : nullptr;
}

NodePtr Sprite::childPtrAt(int index) const {
    if (index < 0) index += numChildren();
    return index >= 0 && index < numChildren() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Node* Sprite::childByName(std::string_view n) const {
    for (const auto& c : children_)
        if (c->name == n) return c.get();
    return nullptr;
}

int Sprite::childIndex(const Node& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

void Sprite::setChildIndex(Node& child, int index) {
    const int from = childIndex(child);
    if (from < 0) return;
    // The index is the final position, counted after the erase: moving A to 2 in A B C D gives B C
    // A D.
    index = std::clamp(index, 0, numChildren() - 1);
    NodePtr keep = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
}

void Sprite::swapChildren(Node& a, Node& b) { swapChildrenAt(childIndex(a), childIndex(b)); }

void Sprite::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

void Sprite::sortChildren(const std::function<bool(const Node&, const Node&)>& less) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const NodePtr& a, const NodePtr& b) { return less(*a, *b); });
}

bool Sprite::contains(const Node* node) const {
    for (const Node* n = node; n; n = n->parent())
        if (n == this) return true;
    return false;
}

Rect Sprite::boundsIn(const Matrix& toSpace) const {
    if (children_.empty()) {
        const Point p = toSpace.apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    bool any = false;
    Rect r;
    for (const auto& c : children_) {
        // The child's own transform applies first, then the one to the target space. The first box
        // is taken as it is, since uniting it with the default Rect could stretch the result.
        const Rect b = c->boundsIn(c->transform().then(toSpace));
        r = any ? r.united(b) : b;
        any = true;
    }
    return r;
}

Node* Sprite::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    if (clipRect && !clipRect->contains(local)) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Node& c = **it;
        if (!c.visible || !c.touchable) continue;
        Point p;
        if (c.rotation == 0) {
            // The common case without the general inverse.
            if (c.scaleX == 0 || c.scaleY == 0) continue;
            // Undoes position, then scale, then pivot: 30 with x 10, scale 2 and pivot 5 gives 15.
            // Zero scales were skipped above because of this division.
            p = {(local.x - c.x) / c.scaleX + c.pivotX, (local.y - c.y) / c.scaleY + c.pivotY};
        } else {
            p = c.transform().inverted().apply(local);
        }
        if (Node* hit = c.hitTest(p)) return hit;
    }
    return nullptr;
}

void Sprite::draw(Painter& painter) const {
    if (clipRect) painter.pushClip(*clipRect);
    for (const auto& c : children_) painter.drawNode(*c);
    if (clipRect) painter.popClip();
}

void Sprite::dispose() {
    for (auto& c : children_) c->dispose();
    Node::dispose();
}

}  // namespace platform::display
