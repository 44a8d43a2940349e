#pragma once
// A developer's test page (key "sample"; no flow opens it): a button that forces a garbage
// collection, a switch for the runtime's statistics display and a list of test entries.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::ui {
class Button;
class ToggleSwitch;
template <class T>
class List;
}  // namespace platform::ui

namespace okey {

class SampleUI : public View {
public:
    static constexpr int ENTRY_COUNT = 30;

    SampleUI();

    platform::core::Signal<> garbageSignal;
    platform::core::Signal<bool> statsSignal;

    platform::ui::Button* garbageButton() const { return garbage_.get(); }
    platform::ui::ToggleSwitch* statsSwitch() const { return stats_.get(); }
    platform::ui::List<std::string>* entries() const { return list_.get(); }

    std::string_view kind() const override { return "SampleUI"; }

private:
    std::shared_ptr<platform::ui::Button> garbage_;
    std::shared_ptr<platform::ui::ToggleSwitch> stats_;
    std::shared_ptr<platform::ui::List<std::string>> list_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
