/*
 * Stores a new selection, lets the group react, and raises `changed` only if the value still
 * stands.
 */
#include "platform/ui/ToggleButton.h"

#include "platform/ui/ToggleGroup.h"

namespace platform::ui {

ToggleButton::~ToggleButton() {
    if (group_) group_->remove(*this);
}

void ToggleButton::setSelected(bool selected) {
    if (selected_ == selected) return;
    // Listeners may release the button; this keeps it alive to the end.
    auto keep = weak_from_this().lock();
    selected_ = selected;
    if (group_) group_->memberChanged(*this);
    if (selected_ != selected) return;  // the group refused
    invalidate();
    changed.emit();
}

void ToggleButton::trigger() {
    auto keep = weak_from_this().lock();
    triggered.emit();
    if (!toggle_) return;
    // In a group that requires a selection, a tap cannot clear the selected member.
    if (group_ && selected_ && group_->requireSelection()) return;
    setSelected(!selected_);
}

void Radio::trigger() {
    auto keep = weak_from_this().lock();
    triggered.emit();
    if (isToggle()) setSelected(true);
}

}  // namespace platform::ui
