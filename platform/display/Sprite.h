#pragma once
// The container: child order is stacking order, the last child is drawn on top.
#include <functional>
#include <optional>
#include <vector>

#include "platform/display/Node.h"

namespace platform::display {

class Sprite : public Node {
public:
    Sprite() = default;
    ~Sprite() override;

    // Adding a child that is already here moves it to the top.
    Node& addChild(NodePtr child);
    Node& addChildAt(NodePtr child, int index);
    NodePtr removeChild(Node& child, bool dispose = false);
    NodePtr removeChildAt(int index, bool dispose = false);
    // Removes [begin, end); end -1 means to the last child.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    Node* childAt(int index) const;
    NodePtr childPtrAt(int index) const;
    Node* childByName(std::string_view name) const;
    int childIndex(const Node& child) const;  // -1 when not a child
    void setChildIndex(Node& child, int index);
    void swapChildren(Node& a, Node& b);
    void swapChildrenAt(int a, int b);
    void sortChildren(const std::function<bool(const Node&, const Node&)>& less);
    // True for the node itself and anything beneath it.
    bool contains(const Node* node) const;
    const std::vector<NodePtr>& children() const { return children_; }

    // Clips children's drawing and hit tests to this rectangle in local space.
    std::optional<Rect> clipRect;

    Rect boundsIn(const Matrix& toSpace) const override;
    Node* hitTest(Point local) override;
    void draw(Painter& painter) const override;
    void dispose() override;
    Sprite* asSprite() override { return this; }
    std::string_view kind() const override { return "Sprite"; }

private:
    std::vector<NodePtr> children_;
};

// Dispatches `type` to a node and every node beneath it (not bubbling), parents first.
void broadcast(Node& node, std::string_view type);

}  // namespace platform::display
