/*
 * Shows a long list through a few renderers: each layout finds the range in view, moves renderers
 * outside it to a pool, and binds pooled or new ones to the items that came in. Setters mostly
 * store a value and call invalidate, leaving clamping, placing and binding to the layout. Touches
 * join the same path through scrollBy, or end in setSelectedIndex when they were taps. A renderer
 * sits either in active_, keyed by item index, or in pool_, and stays a child of items_ in both.
 */
#include "platform/ui/ListBase.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Touch.h"

namespace platform::ui {
namespace {

constexpr float kDragThreshold = 5;  // stage units a touch moves before it scrolls
constexpr float kThrowDecay = 0.9f;
constexpr float kDefaultSize = 200;

}  // namespace

void ItemRendererBase::select() {
    if (owner_ && index_ >= 0) owner_->setSelectedIndex(index_);
}

void ItemRendererBase::assignState(ListBase* owner, int index, bool selected, bool dataChanged) {
    // Layout calls this for each visible item on every scroll step, so an unchanged renderer must
    // cost nothing. dataChanged forces the redraw when the item may differ although its index is
    // the same.
    if (!dataChanged && owner_ == owner && index_ == index && selected_ == selected) return;
    owner_ = owner;
    index_ = index;
    selected_ = selected;
    commitData();
}

ListBase::ListBase() {
    items_ = std::make_shared<display::Sprite>();
    hBar_ = std::make_shared<display::Quad>(1.f, 1.f);
    vBar_ = std::make_shared<display::Quad>(1.f, 1.f);
    // The bars lie above the items, so they must let touches through to the rows beneath.
    hBar_->touchable = vBar_->touchable = false;
    hBar_->visible = vBar_->visible = false;
    addChild(items_);
    addChild(hBar_);
    addChild(vBar_);
    connections_ += connect(display::events::Touch, [this](core::DispatchEvent& e) { onTouch(e); });
}

ListBase::~ListBase() = default;

void ListBase::setLayout(ListLayout layout) {
    layout_ = layout;
    // With both sizes given nothing needs measuring. Dropping the old measurement makes a later
    // layout that leaves a size open measure afresh.
    if (layout_.itemWidth > 0 && layout_.itemHeight > 0) typical_.reset();
    invalidate();
}

void ListBase::setScrollPolicy(ScrollPolicy horizontal, ScrollPolicy vertical) {
    hPolicy_ = horizontal;
    vPolicy_ = vertical;
    invalidate();
}

void ListBase::setHorizontalScrollPosition(float x) {
    hScroll_ = x;
    invalidate();
}

void ListBase::setVerticalScrollPosition(float y) {
    vScroll_ = y;
    invalidate();
}

// Both limits rest on the last layout's content and viewport. Content of 1000 in a view of 300
// scrolls to 700; content that fits gives 0, since a negative limit would be invalid for
// std::clamp.
float ListBase::maxHorizontalScrollPosition() const { return std::max(0.f, content_.x - viewport_.x); }
float ListBase::maxVerticalScrollPosition() const { return std::max(0.f, content_.y - viewport_.y); }

void ListBase::scrollToIndex(int index) {
    if (index < 0 || std::size_t(index) >= count()) return;
    // Moves no further than needed: with a view of 200 at position 0, an item from 240 to 280
    // scrolls to 80, while one already in view moves nothing.
    const auto c = layout_.cell(std::size_t(index), cellSize(), viewport_);
    if (c.x < hScroll_) hScroll_ = c.x;
    else if (c.right() > hScroll_ + viewport_.x) hScroll_ = c.right() - viewport_.x;
    if (c.y < vScroll_) vScroll_ = c.y;
    else if (c.bottom() > vScroll_ + viewport_.y) vScroll_ = c.bottom() - viewport_.y;
    invalidate();
}

void ListBase::setSelectable(bool on) {
    selectable_ = on;
    if (!on) setSelectedIndex(-1);
}

void ListBase::setSelectedIndex(int index) {
    if (index == selected_) return;
    if (index < -1 || (index >= 0 && std::size_t(index) >= count())) return;
    // Clearing with -1 passes this test, which setSelectable(false) relies on: it turns the flag
    // off first and clears afterwards.
    if (index >= 0 && !selectable_) return;
    // A listener may release the last reference to the list; this one holds it until the signal
    // returns.
    auto keep = weak_from_this().lock();
    selected_ = index;
    applySelection();
    // A listener may set the selection again (clearing it is common); that nests safely.
    selectionChanged.emit();
}

void ListBase::setBackground(display::NodePtr background) {
    // assign would refuse a theme's background too, but only after the app's own had been taken
    // off the display list.
    if (isStyling() && background_.setByApp()) return;
    if (auto* old = background_.get().get(); old && old->parent() == this) removeChild(*old);
    if (assign(background_, std::move(background)) && background_.get()) {
        background_.get()->touchable = true;  // empty parts of the list still take drags
        addChildAt(background_.get(), 0);
    }
    invalidate();
}

void ListBase::setScrollBarsVisible(bool on) {
    bars_ = on;
    invalidate();
}
void ListBase::setScrollBarColor(display::Color c) {
    barColor_ = c;
    invalidate();
}
void ListBase::setScrollBarThickness(float t) {
    barThickness_ = t;
    invalidate();
}

std::vector<ItemRendererBase*> ListBase::activeRenderers() const {
    std::vector<ItemRendererBase*> out;
    for (const auto& [i, r] : active_) out.push_back(r.get());
    return out;
}

ItemRendererBase* ListBase::rendererAt(int index) const {
    const auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second.get();
}

void ListBase::dataChanged(bool reset) {
    // Renderers drop their pointers into the old data before anything can redraw them.
    const std::size_t n = count();
    for (auto& [i, r] : active_) bindData(*r, std::size_t(i) < n ? i : -1);
    for (auto& r : pool_) bindData(*r, -1);
    // Indices may stay the same while the items behind them differ, so the next layout must redraw
    // even renderers whose state looks unchanged.
    rebindAll_ = true;
    const bool cleared = selected_ >= 0 && (reset || std::size_t(selected_) >= n);
    if (cleared) selected_ = -1;
    invalidate();
    // Raised after the layout request, so that listeners find the selection cleared and the new
    // data bound.
    if (cleared) {
        auto keep = weak_from_this().lock();
        selectionChanged.emit();
    }
}

void ListBase::rendererFactoryChanged() {
    for (auto& [i, r] : active_) items_->removeChild(*r);
    for (auto& r : pool_) items_->removeChild(*r);
    active_.clear();
    pool_.clear();
    // Renderers from the new factory may have another size, so the old measurement can't stand.
    typical_.reset();
    invalidate();
}

// Takes one renderer's size as the size of all cells and keeps it until typical_ is reset. A
// renderer made just for measuring goes hidden into the pool, where the layout picks it up for a
// real item.
display::Point ListBase::cellSize() {
    if (layout_.itemWidth > 0 && layout_.itemHeight > 0) return {layout_.itemWidth, layout_.itemHeight};
    if (!typical_) {
        // Measure one renderer as it draws the first item.
        std::shared_ptr<ItemRendererBase> r;
        if (!active_.empty()) r = active_.begin()->second;
        else if (!pool_.empty()) r = pool_.back();
        else if ((r = makeRenderer())) {
            r->visible = false;
            items_->addChild(r);
            pool_.push_back(r);
        }
        if (!r) return {layout_.itemWidth, layout_.itemHeight};
        // A renderer without an item would be measured with empty texts, so it borrows item 0.
        if (r->index() < 0 && count() > 0) {
            bindData(*r, 0);
            r->assignState(this, 0, selected_ == 0, true);
        }
        // Before its own set-up the list measures an unstyled row and measures again after.
        if (!isInitialized()) {
            r->refreshLayout();
            return {layout_.itemWidth > 0 ? layout_.itemWidth : r->actualWidth(),
                    layout_.itemHeight > 0 ? layout_.itemHeight : r->actualHeight()};
        }
        r->validate();
        typical_ = display::Point{r->actualWidth(), r->actualHeight()};
    }
    // A fixed size wins on its own axis: itemHeight 40 with a measured 180 by 52 gives cells of
    // 180 by 40.
    return {layout_.itemWidth > 0 ? layout_.itemWidth : typical_->x,
            layout_.itemHeight > 0 ? layout_.itemHeight : typical_->y};
}

bool ListBase::canScrollX() const {
    return hPolicy_ == ScrollPolicy::On || (hPolicy_ == ScrollPolicy::Auto && content_.x > viewport_.x);
}
bool ListBase::canScrollY() const {
    return vPolicy_ == ScrollPolicy::On || (vPolicy_ == ScrollPolicy::Auto && content_.y > viewport_.y);
}

// The order matters: the cell size gives the list's size, that gives the viewport and content,
// these bound the scroll position, and only then can the visible range be found.
void ListBase::layout() {
    const display::Point cell = cellSize();
    const std::size_t n = count();
    float w = explicitWidth(), h = explicitHeight();
    if (!hasValue(w) || !hasValue(h)) {
        const auto natural =
            layout_.contentSize(n, cell, {hasValue(w) ? w : kDefaultSize, hasValue(h) ? h : kDefaultSize});
        if (!hasValue(w)) w = natural.x > 0 ? natural.x : kDefaultSize;
        if (!hasValue(h)) h = natural.y > 0 ? natural.y : kDefaultSize;
    }
    setActualSize(w, h);
    viewport_ = {w, h};
    items_->clipRect = display::Rect{0, 0, w, h};
    if (auto& bg = background_.get()) {
        bg->x = bg->y = 0;
        bg->setWidth(w);
        bg->setHeight(h);
    }
    content_ = layout_.contentSize(n, cell, viewport_);
    hScroll_ = std::clamp(hScroll_, 0.f, maxHorizontalScrollPosition());
    vScroll_ = std::clamp(vScroll_, 0.f, maxVerticalScrollPosition());

    const auto [first, last] = layout_.visibleRange(n, cell, viewport_, {hScroll_, vScroll_, w, h});
    // Cleared before any renderer draws, so a data change raised during this pass stays marked for
    // the next one.
    const bool rebind = std::exchange(rebindAll_, false);
    // Renderers whose item left the view go back to the pool.
    for (auto it = active_.begin(); it != active_.end();) {
        // Recycling comes before filling, so a renderer that just left can serve an item coming
        // in: when rows 0 to 4 become 1 to 5, the one from row 0 shows row 5.
        const auto i = std::size_t(it->first);
        if (i < first || i >= last) {
            it->second->visible = false;
            pool_.push_back(std::move(it->second));
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t i = first; i < last; ++i) {
        const int idx = int(i);
        auto it = active_.find(idx);
        bool fresh = false;
        if (it == active_.end()) {
            std::shared_ptr<ItemRendererBase> r;
            if (!pool_.empty()) {
                r = std::move(pool_.back());
                pool_.pop_back();
            } else if ((r = makeRenderer())) {
                items_->addChild(r);
            } else {
                // Without a factory there is nothing to show, and the remaining cells stay empty.
                break;
            }
            it = active_.emplace(idx, std::move(r)).first;
            fresh = true;
        }
        auto& r = *it->second;
        // Pointers are fetched again on every pass: a shared vector may have grown meanwhile.
        bindData(r, idx);
        r.assignState(this, idx, idx == selected_, fresh || rebind);
        const auto c = layout_.cell(i, cell, viewport_);
        // With no fixed size and no justify, the renderer keeps the size it gave itself.
        if (layout_.itemWidth > 0 || layout_.itemHeight > 0 || layout_.justify) r.setSize(c.width, c.height);
        // The scroll is taken off each renderer while items_ stays put, which keeps its clip
        // rectangle on the viewport. An item at 250 with a scroll of 100 is drawn at 150.
        r.x = c.x - hScroll_;
        r.y = c.y - vScroll_;
        r.visible = true;
    }
    // Pooled renderers keep no item: none may show stale data if it comes back into view.
    for (auto& r : pool_)
        if (r->index() >= 0) {
            // The item goes first, so the redraw that follows finds no data. It leaves the index
            // at -1, which spares the renderer this work on later passes.
            bindData(*r, -1);
            r->assignState(this, -1, false, true);
        }

    const bool showH = bars_ && hPolicy_ != ScrollPolicy::Off && content_.x > w;
    const bool showV = bars_ && vPolicy_ != ScrollPolicy::Off && content_.y > h;
    hBar_->visible = showH;
    vBar_->visible = showV;
    if (showH) {
        // The bar covers the same share of the track as the view does of the content: 200 wide
        // over 800 gives 50. The other 150 is its travel, so a scroll of 300 out of 600 puts it at
        // 75. The minimum keeps it visible on very long lists.
        const float len = std::max(12.f, w * w / content_.x);
        hBar_->setColor(barColor_);
        hBar_->setQuadSize(len, barThickness_);
        hBar_->x = maxHorizontalScrollPosition() > 0 ? hScroll_ / maxHorizontalScrollPosition() * (w - len) : 0;
        hBar_->y = h - barThickness_ - 1;
    }
    if (showV) {
        const float len = std::max(12.f, h * h / content_.y);
        vBar_->setColor(barColor_);
        vBar_->setQuadSize(barThickness_, len);
        vBar_->x = w - barThickness_ - 1;
        vBar_->y = maxVerticalScrollPosition() > 0 ? vScroll_ / maxVerticalScrollPosition() * (h - len) : 0;
    }
}

void ListBase::applySelection() {
    // Needs no layout, as nothing moves; only the rows that lose or gain the selection redraw.
    for (auto& [i, r] : active_) {
        bindData(*r, i);
        r->assignState(this, i, i == selected_, false);
    }
}

ItemRendererBase* ListBase::rendererUnder(display::Node* target) const {
    for (display::Node* n = target; n && n != this; n = n->parent())
        if (auto* r = dynamic_cast<ItemRendererBase*>(n); r && r->owner() == this) return r;
    return nullptr;
}

void ListBase::scrollBy(float dx, float dy) {
    hScroll_ = std::clamp(hScroll_ + dx, 0.f, maxHorizontalScrollPosition());
    vScroll_ = std::clamp(vScroll_ + dy, 0.f, maxVerticalScrollPosition());
    invalidate();
}

void ListBase::startThrow(display::Point v) {
    velocity_ = {canScrollX() ? v.x : 0.f, canScrollY() ? v.y : 0.f};
    if (velocity_.length() < 1) return;
    // Each frame scrolls by the current speed and then cuts it: a start of 10 fades below 0.2
    // after 38 frames and about 98 units. A position that did not change means the end was
    // reached, which stops the throw early.
    throwFrame_ = connect(display::events::EnterFrame, [this](core::DispatchEvent&) {
        const float hx = hScroll_, vy = vScroll_;
        scrollBy(-velocity_.x, -velocity_.y);
        velocity_ = velocity_ * kThrowDecay;
        if (velocity_.length() < 0.2f || (hx == hScroll_ && vy == vScroll_)) throwFrame_.disconnect();
    });
}

void ListBase::onTouch(core::DispatchEvent& e) {
    auto* te = dynamic_cast<display::TouchEvent*>(&e);
    if (!te) return;
    const display::Touch* t = te->getTouch(this);
    if (!t || !isEnabled()) return;
    auto keep = weak_from_this().lock();
    switch (t->phase) {
        case display::TouchPhase::Began: {
            throwFrame_.disconnect();
            auto* r = rendererUnder(t->target);
            // The weak pointer lets the renderer be destroyed during the touch. The index is kept
            // beside it because scrolling or new data may give the same renderer another item
            // before the touch ends.
            tapRenderer_ = r ? r->weak_from_this() : std::weak_ptr<display::Node>{};
            tapIndex_ = r ? r->index() : -1;
            touchStart_ = t->global;
            dragging_ = false;
            lastMove_ = {};
            break;
        }
        case display::TouchPhase::Moved: {
            if (!dragging_) {
                const auto total = t->global - touchStart_;
                // Measured from where the touch began, so slow moves add up, and only on axes that
                // can scroll: sideways wobble in a vertical list remains a tap. Once set it holds
                // until the touch ends, which rules out a selection.
                dragging_ = (canScrollX() && std::abs(total.x) > kDragThreshold) ||
                            (canScrollY() && std::abs(total.y) > kDragThreshold);
            }
            if (dragging_) {
                const auto m = t->movement(this);
                lastMove_ = m;
                scrollBy(canScrollX() ? -m.x : 0.f, canScrollY() ? -m.y : 0.f);
            }
            break;
        }
        case display::TouchPhase::Ended: {
            if (dragging_) {
                dragging_ = false;
                startThrow(lastMove_);
                break;
            }
            auto node = tapRenderer_.lock();
            tapRenderer_.reset();
            auto* r = static_cast<ItemRendererBase*>(node.get());
            // The renderer must still show the item it was touched on, or a recycled one would
            // select something the user never pressed.
            if (r && r->owner() == this && r->index() == tapIndex_ && tapIndex_ >= 0 && r->isEnabled() &&
                r->isOver(t->global) && selectable_)
                setSelectedIndex(tapIndex_);
            break;
        }
        case display::TouchPhase::Hover: break;
    }
}

}  // namespace platform::ui
