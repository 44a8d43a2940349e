#pragma once
// The list machinery shared by every List<T>: layout, scrolling, renderer recycling, selection
// and the tap rule (a touch that begins on an item and ends over it selects it, unless the
// touch scrolled the list).
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/ListLayout.h"
#include "platform/ui/ScrollPolicy.h"

namespace platform::ui {

class ListBase : public Control {
public:
    static constexpr std::string_view Kind = "List";
    std::string_view styleKind() const override { return Kind; }

    ListBase();
    ~ListBase() override;

    const ListLayout& listLayout() const { return layout_; }
    void setLayout(ListLayout layout);

    void setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical);
    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    // Positions are clamped to [0, max] once the content is known.
    float horizontalScrollPosition() const { return hScroll_; }
    float verticalScrollPosition() const { return vScroll_; }
    void setHorizontalScrollPosition(float x);
    void setVerticalScrollPosition(float y);
    float maxHorizontalScrollPosition() const;
    float maxVerticalScrollPosition() const;
    // Scrolls so that the item is fully in view.
    void scrollToIndex(int index);

    bool isSelectable() const { return selectable_; }
    // A list that is not selectable never selects; turning it off clears the selection.
    void setSelectable(bool on);
    int selectedIndex() const { return selected_; }
    // -1 clears; an index outside the data is ignored. Raises selectionChanged on a change only.
    void setSelectedIndex(int index);

    // Drawn under the items, sized to the list.
    void setBackground(display::NodePtr background);
    display::Node* background() const { return background_.get().get(); }
    void setScrollBarsVisible(bool on);
    bool scrollBarsVisible() const { return bars_; }
    void setScrollBarColor(display::Color c);
    void setScrollBarThickness(float t);

    std::size_t itemCount() const { return count(); }
    // Renderers on show now, in no particular order (for tests and tools).
    std::vector<ItemRendererBase*> activeRenderers() const;
    std::size_t rendererCount() const { return active_.size() + pool_.size(); }
    ItemRendererBase* rendererAt(int index) const;

    core::Signal<> selectionChanged;

protected:
    virtual std::size_t count() const = 0;
    virtual std::shared_ptr<ItemRendererBase> makeRenderer() = 0;
    virtual void bindData(ItemRendererBase& r, int index) = 0;
    // The data changed: every renderer takes its item again; `reset` also clears the selection.
    void dataChanged(bool reset);
    void rendererFactoryChanged();

    void layout() override;
    void initialized() override { typical_.reset(); }

private:
    void onTouch(core::DispatchEvent& e);
    ItemRendererBase* rendererUnder(display::Node* target) const;
    void applySelection();
    display::Point cellSize();
    void scrollBy(float dx, float dy);
    bool canScrollX() const;
    bool canScrollY() const;
    void startThrow(display::Point velocity);

    ListLayout layout_;
    ScrollPolicy hPolicy_ = ScrollPolicy::Auto, vPolicy_ = ScrollPolicy::Auto;
    float hScroll_ = 0, vScroll_ = 0;
    display::Point content_;
    display::Point viewport_;
    std::optional<display::Point> typical_;
    bool selectable_ = true;
    int selected_ = -1;
    Styled<display::NodePtr> background_;
    bool bars_ = true;
    display::Color barColor_ = display::Color::rgb(0x000000, 0.35f);
    float barThickness_ = 3;

    std::shared_ptr<display::Sprite> items_;
    std::shared_ptr<display::Quad> hBar_, vBar_;
    std::unordered_map<int, std::shared_ptr<ItemRendererBase>> active_;
    std::vector<std::shared_ptr<ItemRendererBase>> pool_;
    bool rebindAll_ = false;

    // The touch in progress.
    std::weak_ptr<display::Node> tapRenderer_;
    int tapIndex_ = -1;
    display::Point touchStart_;
    bool dragging_ = false;
    display::Point lastMove_;
    display::Point velocity_;
    core::Connection throwFrame_;
};

}  // namespace platform::ui
