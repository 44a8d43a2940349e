#pragma once
// A button that shows the chosen item (or a prompt) and opens a drop-down list of the items on
// the pop-up layer. Choosing a row selects it and closes the list; a touch outside closes it.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"

namespace platform::ui {

class PickerList : public Control {
public:
    static constexpr std::string_view Kind = "PickerList";
    std::string_view styleKind() const override { return Kind; }
    static constexpr std::string_view ButtonStyle = "picker-list-button";
    static constexpr std::string_view ListStyle = "picker-list-list";

    PickerList();
    ~PickerList() override;

    void setPrompt(std::string prompt);
    const std::string& prompt() const { return prompt_; }
    // New items clear the selection.
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& items() const { return *items_; }

    int selectedIndex() const { return selected_; }
    // -1 clears; an index outside the items is ignored.
    void setSelectedIndex(int index);
    const std::string* selectedItem() const;

    // Rows shown at most before the list scrolls.
    void setMaxVisibleRows(int rows) { assign(maxRows_, rows); }

    void open();
    void close();
    bool isOpen() const { return open_; }

    Button& button() { return *button_; }
    List<std::string>& list() { return *list_; }

    core::Signal<> changed;

protected:
    void layout() override;

private:
    std::string prompt_;
    std::shared_ptr<std::vector<std::string>> items_ = std::make_shared<std::vector<std::string>>();
    int selected_ = -1;
    Styled<int> maxRows_{5};
    bool open_ = false;
    std::shared_ptr<Button> button_;
    std::shared_ptr<List<std::string>> list_;
    std::shared_ptr<display::Quad> backdrop_;
    core::ConnectionBag popupConnections_;
};

}  // namespace platform::ui
