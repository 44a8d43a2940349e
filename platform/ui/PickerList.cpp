/*
 * Joins a button on the page with a list and a touch backdrop that are put on the pop-up layer
 * only while the picker is open. The button toggles open() and close(); a row picked in the list
 * goes through setSelectedIndex(), which emits changed, and then closes the list. The list reads
 * the same string vector as the picker, but keeps its own selected index, which open() resets. The
 * button's label follows at the next layout().
 */
#include "platform/ui/PickerList.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/TextItemRenderer.h"

namespace platform::ui {

PickerList::PickerList() {
    button_ = std::make_shared<Button>();
    button_->styleNames.emplace_back(ButtonStyle);
    addChild(button_);
    list_ = std::make_shared<List<std::string>>();
    list_->styleNames.emplace_back(ListStyle);
    list_->setRendererFactory([] { return std::make_shared<TextItemRenderer>(); });
    ListLayout rows;
    rows.justify = true;
    list_->setLayout(rows);
    list_->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    list_->setData(ListCollection<std::string>(items_));
    // Fully transparent, since it is there to catch touches; open() stretches it from 1 x 1.
    backdrop_ = std::make_shared<display::Quad>(1.f, 1.f, display::Color::rgb(0x000000, 0.f));

    connections_ += button_->triggered.connect([this] { open_ ? close() : open(); });
    connections_ += list_->selectionChanged.connect([this] {
        const int i = list_->selectedIndex();
        // The -1 that open() sets on the list is no choice: let through, it would clear the
        // selection and close the list again.
        if (i < 0) return;
        setSelectedIndex(i);
        close();
    });
    connections_ += backdrop_->connect(display::events::Touch, [this](core::DispatchEvent& e) {
        auto* te = dynamic_cast<display::TouchEvent*>(&e);
        if (te && te->getTouch(backdrop_.get(), display::TouchPhase::Began)) close();
    });
    // The open list and backdrop hang on another parent, so they would not leave the stage along
    // with the picker.
    connections_ += connect(display::events::RemovedFromStage, [this](core::DispatchEvent& e) {
        if (e.target() == this) close();
    });
    invalidate();
}

PickerList::~PickerList() {
    // The pop-up parts may sit on another layer; take them off it.
    backdrop_->removeFromParent();
    list_->removeFromParent();
}

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate();
}

void PickerList::setItems(std::vector<std::string> items) {
    *items_ = std::move(items);
    list_->setData(ListCollection<std::string>(items_));
    // Cleared before listeners run, because layout() and selectedItem() index the new vector with
    // selected_ unchecked. A pointer got earlier from selectedItem() ends with the old items.
    if (selected_ != -1) {
        selected_ = -1;
        invalidate();
        changed.emit();
    }
    invalidate();
}

void PickerList::setSelectedIndex(int index) {
    if (index < -1 || index >= int(items_->size()) || index == selected_) return;
    auto keep = weak_from_this().lock();
    selected_ = index;
    invalidate();
    changed.emit();
}

const std::string* PickerList::selectedItem() const {
    return selected_ < 0 ? nullptr : &(*items_)[std::size_t(selected_)];
}

void PickerList::open() {
    display::Sprite* root = PopupLayer::rootFor(*this);
    if (open_ || !root || items_->empty()) return;
    open_ = true;
    auto* st = stage();
    // With no row selected, picking the current item again still counts as a change and closes the
    // list.
    list_->setSelectedIndex(-1);
    const display::Rect screen = st ? st->visibleRect() : display::Rect{0, 0, 480, 320};
    // The backdrop covers the visible screen and closes the list when touched.
    const auto tl = root->globalToLocal({screen.x, screen.y});
    const auto br = root->globalToLocal({screen.right(), screen.bottom()});
    backdrop_->setQuadSize(br.x - tl.x, br.y - tl.y);
    backdrop_->x = tl.x;
    backdrop_->y = tl.y;
    // Added before the list, so the list lies on top of it.
    root->addChild(backdrop_);

    const auto gb = bounds(nullptr);
    list_->setWidth(gb.width);
    root->addChild(list_);
    list_->validate();
    // Drops the height fixed by an earlier opening, so the full height can be measured: 8 rows at
    // 240 give 30 a row, and a limit of 5 gives 150.
    list_->setHeight(NAN);
    const float rowH = list_->itemCount() > 0 ? list_->actualHeight() / float(list_->itemCount()) : 0;
    const float wanted = std::min(list_->actualHeight(), rowH * float(std::max(1, maxRows_.get())));
    list_->setHeight(wanted);
    // Below the button when it fits, else above it.
    float top = gb.bottom();
    // On a screen 320 high, a button from 250 to 280 and a list of 150 would end at 430, so the
    // list goes to 100. If neither side fits, it stays below.
    if (top + wanted > screen.bottom() && gb.y - wanted >= screen.y) top = gb.y - wanted;
    const auto at = root->globalToLocal({gb.x, top});
    list_->x = at.x;
    list_->y = at.y;
    list_->setVerticalScrollPosition(0);
    if (selected_ >= 0) list_->scrollToIndex(selected_);
}

void PickerList::close() {
    if (!open_) return;
    open_ = false;
    backdrop_->removeFromParent();
    list_->removeFromParent();
}

void PickerList::layout() {
    button_->setLabel(selected_ >= 0 ? (*items_)[std::size_t(selected_)] : prompt_);
    if (hasValue(explicitWidth()) || hasValue(explicitHeight())) button_->setSize(explicitWidth(), explicitHeight());
    button_->refreshLayout();
    setActualSize(button_->actualWidth(), button_->actualHeight());
}

}  // namespace platform::ui
