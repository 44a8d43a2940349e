/*
 * Tracks plain pointers to buttons it doesn't own, plus the index of the selected one, and keeps
 * the two in step. A selection made by index runs apply(), while a change made on a button arrives
 * at memberChanged(); applying_ keeps the first from re-entering as the second. apply() itself is
 * silent, so its callers emit changed once the state is settled.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/ToggleButton.h"

namespace platform::ui {

ToggleGroup::~ToggleGroup() {
    for (auto* b : items_) b->group_ = nullptr;
}

void ToggleGroup::add(ToggleButton& button) {
    if (button.group_ == this) return;
    if (button.group_) button.group_->remove(button);
    button.group_ = this;
    items_.push_back(&button);
    if (button.isSelected() && selected_ < 0) {
        selected_ = size() - 1;
        changed.emit();
    } else if (button.isSelected()) {
        applying_ = true;
        button.setSelected(false);
        applying_ = false;
    } else if (selected_ < 0 && requireSelection_) {
        setSelectedIndex(size() - 1);
    }
}

void ToggleGroup::remove(ToggleButton& button) {
    const int i = indexOf(button);
    if (i < 0) return;
    items_.erase(items_.begin() + i);
    button.group_ = nullptr;
    if (selected_ == i) {
        selected_ = -1;
        // The replacement is chosen before the signal, so listeners hear once and read the final
        // index, or -1 when none is left or required.
        if (requireSelection_ && !items_.empty()) apply(0);
        changed.emit();
    } else if (selected_ > i) {
        // With index 2 selected, removing index 0 makes it 1. The same button stays selected, so
        // no signal is sent although selectedIndex() now differs.
        --selected_;
    }
}

void ToggleGroup::clear() {
    for (auto* b : items_) b->group_ = nullptr;
    items_.clear();
    if (selected_ >= 0) {
        selected_ = -1;
        changed.emit();
    }
}

ToggleButton* ToggleGroup::at(int index) const {
    return index >= 0 && index < size() ? items_[std::size_t(index)] : nullptr;
}

int ToggleGroup::indexOf(const ToggleButton& button) const {
    const auto it = std::find(items_.begin(), items_.end(), &button);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index < -1 || index >= size()) return;
    if (index == -1 && requireSelection_ && !items_.empty()) return;
    if (index == selected_) return;
    apply(index);
    changed.emit();
}

void ToggleGroup::setRequireSelection(bool on) {
    requireSelection_ = on;
    if (on && selected_ < 0 && !items_.empty()) setSelectedIndex(0);
}

void ToggleGroup::apply(int index) {
    selected_ = index;
    applying_ = true;
    // For -1 no index matches, so every button is switched off.
    for (int i = 0; i < size(); ++i) items_[std::size_t(i)]->setSelected(i == index);
    applying_ = false;
}

void ToggleGroup::memberChanged(ToggleButton& button) {
    if (applying_) return;
    const int i = indexOf(button);
    if (button.isSelected()) {
        if (selected_ == i) return;
        apply(i);
        changed.emit();
    } else if (selected_ == i) {
        if (requireSelection_) {
            button.selected_ = true;  // the group keeps one selected
            return;
        }
        selected_ = -1;
        changed.emit();
    }
}

}  // namespace platform::ui
