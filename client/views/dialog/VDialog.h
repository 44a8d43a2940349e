#pragma once
// The one modal dialog: a title, a message and one or two buttons over a darkened screen.
// A second opening while it is open refills it; the old callbacks are dropped.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "ui/components/BackdropPress.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class Quad;
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

struct DialogParams;

class VDialog : public View {
public:
    static constexpr double DROP_TIME = 0.3;

    void onRegister(const std::string& title, const std::string& message, const std::string& acceptLabel,
                    std::function<void()> acceptFunc, const std::string& declineLabel,
                    std::function<void()> declineFunc);
    void update() override;
    void onRemove();

    // For tests and tools.
    platform::ui::Button* acceptButton() const { return accept_.get(); }
    platform::ui::Button* declineButton() const { return decline_.get(); }
    platform::display::Quad* darkener() const { return darkener_.get(); }
    platform::display::Sprite* panel() const { return panel_.get(); }
    const std::string& title() const;
    const std::string& message() const;

    std::string_view kind() const override { return "VDialog"; }

private:
    void build();
    void fill(const DialogParams& params);
    void dropIn();
    void close();
    void accepted();
    void declined();

    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Sprite> panel_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::ui::Button> accept_;
    std::shared_ptr<platform::ui::Button> decline_;
    std::shared_ptr<platform::display::Tween> drop_;
    platform::core::ConnectionBag connections_;
    std::function<void()> acceptFunc_;
    std::function<void()> declineFunc_;
    float startY_ = 0;
    BackdropPress darkenerPress_;
    bool built_ = false;
    // Whether the current stay on the display has been filled. A dialog closed and opened again
    // within one pass keeps its mediator, so no registration refills it.
    bool filled_ = false;
    // Counts fillings, so a callback that opens a new dialog does not see it closed under it.
    unsigned fills_ = 0;
};

}  // namespace okey
