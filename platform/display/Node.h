#pragma once
// The base of every display object. A parent owns its children through NodePtr; a child knows
// its parent by a plain pointer that the parent clears.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Renderer.h"

namespace platform::display {

class Node;
class Sprite;
class Stage;
class Painter;
using NodePtr = std::shared_ptr<Node>;

// Event types raised on nodes.
namespace events {
inline constexpr std::string_view Added = "added";                        // bubbles
inline constexpr std::string_view Removed = "removed";                    // bubbles
inline constexpr std::string_view AddedToStage = "addedToStage";          // each node of the subtree
inline constexpr std::string_view RemovedFromStage = "removedFromStage";  // each node of the subtree
inline constexpr std::string_view EnterFrame = "enterFrame";              // FrameEvent, on-stage nodes
inline constexpr std::string_view Touch = "touch";                        // TouchEvent, bubbles
inline constexpr std::string_view Triggered = "triggered";
inline constexpr std::string_view Complete = "complete";
inline constexpr std::string_view KeyDown = "keyDown";  // KeyEvent, on the stage
}  // namespace events

// Per-frame notice with the frame clock's elapsed seconds.
class FrameEvent : public core::DispatchEvent {
public:
    explicit FrameEvent(double seconds) : DispatchEvent(std::string(events::EnterFrame)), passedTime(seconds) {}
    double passedTime;
};

class Node : public core::EventDispatcher, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    ~Node() override;

    float x = 0, y = 0;
    float pivotX = 0, pivotY = 0;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // radians
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;
    std::optional<BlendMode> blendMode;  // nullopt: the parent's

    void setPosition(float px, float py) {
        x = px;
        y = py;
    }
    void setScale(float s) { scaleX = scaleY = s; }
    // Looks a registered name up ("none", "normal", "add", "multiply", "mask", "maskinverted", "auto").
    bool setBlendMode(std::string_view registeredName);

    Sprite* parent() const { return parent_; }
    Stage* stage() const;  // non-null exactly while on the display
    Node* root();
    NodePtr ptr() { return shared_from_this(); }
    void removeFromParent(bool dispose = false);
    // Ends listeners (and, for containers, disposes children).
    virtual void dispose();

    // Local to parent.
    Matrix transform() const;
    // Local to `space`'s coordinates; nullptr means the root's (global) space.
    Matrix transformTo(const Node* space) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds in `space`; nullptr means global. bounds() is in the parent's space.
    Rect bounds(const Node* space) const;
    Rect bounds() const;
    virtual Rect boundsIn(const Matrix& toSpace) const;
    // The node's own rectangle in its local space (leaves).
    virtual Rect localBounds() const { return {}; }

    // Size in the parent's space; setting rescales.
    float width() const { return bounds().width; }
    float height() const { return bounds().height; }
    virtual void setWidth(float w);
    virtual void setHeight(float h);

    // The deepest touchable node under a point in local space; skips hidden and untouchable
    // nodes, ignores alpha. Leaves are hit by their bounding rectangle.
    virtual Node* hitTest(Point local);

    // Emits this node's own triangles; the painter has the node's transform set.
    virtual void draw(Painter& painter) const;

    // Non-null for containers: saves a dynamic_cast on every tree walk.
    virtual Sprite* asSprite() { return nullptr; }
    const Sprite* asSprite() const { return const_cast<Node*>(this)->asSprite(); }

    // One-word kind for tree dumps.
    virtual std::string_view kind() const { return "Node"; }

protected:
    core::EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> retain() const override { return weak_from_this().lock(); }

private:
    friend class Sprite;
    Sprite* parent_ = nullptr;
};

}  // namespace platform::display
