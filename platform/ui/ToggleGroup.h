#pragma once
// Keeps at most one of its toggle buttons selected. With requireSelection (the default) the
// first button added is selected and a tap on the selected one does nothing.
#include <vector>

#include "platform/core/Signal.h"

namespace platform::ui {

class ToggleButton;

class ToggleGroup {
public:
    ToggleGroup() = default;
    ~ToggleGroup();
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    // A button is in one group at a time; a button that goes away leaves its group.
    void add(ToggleButton& button);
    void remove(ToggleButton& button);
    void clear();

    int size() const { return static_cast<int>(items_.size()); }
    ToggleButton* at(int index) const;
    int indexOf(const ToggleButton& button) const;

    int selectedIndex() const { return selected_; }
    // -1 clears the selection unless requireSelection holds; out-of-range indices are ignored.
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const { return at(selected_); }

    bool requireSelection() const { return requireSelection_; }
    void setRequireSelection(bool on);

    core::Signal<> changed;

private:
    friend class ToggleButton;
    // A member's selection changed by touch or by code.
    void memberChanged(ToggleButton& button);
    void apply(int index);

    std::vector<ToggleButton*> items_;
    int selected_ = -1;
    bool requireSelection_ = true;
    bool applying_ = false;
};

}  // namespace platform::ui
