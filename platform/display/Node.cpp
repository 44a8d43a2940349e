/*
 * Gives display objects their placement, coordinate conversion, size and default hit test. Each
 * conversion is built from the local transforms met while following parent pointers, and nothing
 * is cached, so a changed position or scale counts at the next call. Bounds map the local
 * rectangle through such a matrix, and the size setters work back from those bounds to a scale.
 */
#include "platform/display/Node.h"

#include <cmath>

#include "platform/display/BlendModes.h"
#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform::display {

Node::~Node() = default;

bool Node::setBlendMode(std::string_view registeredName) {
    bool known = false;
    auto mode = blendModeByName(registeredName, &known);
    // An unknown name leaves the current mode as it was.
    if (!known) return false;
    blendMode = mode;
    return true;
}

Stage* Node::stage() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The topmost ancestor counts only if it is a Stage, so a detached tree yields null.
    return dynamic_cast<Stage*>(const_cast<Node*>(n));
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

void Node::removeFromParent(bool dispose) {
    if (parent_) parent_->removeChild(*this, dispose);
    else if (dispose) this->dispose();
}

void Node::dispose() { offAll(); }

Matrix Node::transform() const {
    Matrix m;
    if (rotation == 0) {
        // The offset puts the pivot at (x, y): x 100, pivotX 10 and scaleX 2 give 80, and local 10
        // lands on 80 + 20 = 100.
        m = {scaleX, 0, 0, scaleY, x - pivotX * scaleX, y - pivotY * scaleY};
    } else {
        const float cs = std::cos(rotation), sn = std::sin(rotation);
        const float a = scaleX * cs, b = scaleX * sn, c = -scaleY * sn, d = scaleY * cs;
        m = {a, b, c, d, x - pivotX * a - pivotY * c, y - pivotX * b - pivotY * d};
    }
    return m;
}

Matrix Node::transformTo(const Node* space) const {
    // Up to the common root, then down into `space`.
    Matrix up;
    for (const Node* n = this; n; n = n->parent_) {
        // An ancestor is reached before its own transform is added, so this path needs no inverse.
        if (n == space) return up;
        up = up.then(n->transform());
    }
    if (!space) return up;
    Matrix spaceToRoot;
    for (const Node* n = space; n; n = n->parent_) spaceToRoot = spaceToRoot.then(n->transform());
    return up.then(spaceToRoot.inverted());
}

Point Node::localToGlobal(Point p) const { return transformTo(nullptr).apply(p); }
Point Node::globalToLocal(Point p) const { return transformTo(nullptr).inverted().apply(p); }

Rect Node::bounds() const { return bounds(parent_); }

Rect Node::bounds(const Node* space) const { return boundsIn(transformTo(space)); }

Rect Node::boundsIn(const Matrix& toSpace) const { return toSpace.mapRect(localBounds()); }

void Node::setWidth(float w) {
    const float current = width();
    // Scaling by the ratio keeps a mirrored node mirrored. A width of zero has no ratio, so the
    // scale is then taken from the unscaled bounds, if those have a width.
    if (current != 0) scaleX *= w / current;
    else if (const float unscaled = localBounds().width; unscaled != 0) scaleX = w / unscaled;
}

void Node::setHeight(float h) {
    const float current = height();
    if (current != 0) scaleY *= h / current;
    else if (const float unscaled = localBounds().height; unscaled != 0) scaleY = h / unscaled;
}

Node* Node::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void Node::draw(Painter&) const {}

core::EventDispatcher* Node::bubbleParent() const { return parent_; }

}  // namespace platform::display
