#pragma once
// One star of the rate-us popup: a filled and an outline button in one place, one shown at a time.
#include <memory>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::ui {
class Button;
}

namespace okey {

class RatingStar : public platform::display::Sprite {
public:
    explicit RatingStar(int index);

    int index() const { return index_; }
    bool selected() const { return selected_; }
    void setSelected(bool on);

    // Either button tapped.
    platform::core::Signal<int> tapped;

    std::string_view kind() const override { return "RatingStar"; }

private:
    int index_;
    bool selected_ = true;
    std::shared_ptr<platform::ui::Button> filled_, outline_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
