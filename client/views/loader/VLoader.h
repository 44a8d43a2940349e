#pragma once
// The loading overlay: a darkening screen, a small dark panel with the spinning loader and one
// line of text. It fades in, and on hide() waits, fades out and closes.
#include <memory>
#include <string>

#include "ui/components/OverlayView.h"

namespace platform::display {
class MovieClip;
class Scale9Image;
}  // namespace platform::display

namespace okey {

class VLoader : public OverlayView {
public:
    static constexpr double DARKEN_TIME = 0.5;
    static constexpr float DARKEN_ALPHA = 0.4f;
    static constexpr double SHOW_TIME = 0.3;
    static constexpr double HIDE_PAUSE = 0.5;
    static constexpr double HIDE_TIME = 0.3;

    void onRegister(const std::string& message);
    void hide();
    void update() override;
    void onRemove();

    std::string message() const;
    bool showing() const { return showing_; }
    std::string_view kind() const override { return "VLoader"; }

private:
    void build();
    void fade(const std::shared_ptr<platform::display::Node>& target, float to, double seconds, double delay,
              std::function<void()> done);

    std::shared_ptr<platform::display::Scale9Image> loaderPanel_;
    std::shared_ptr<platform::display::MovieClip> loader_;
    std::shared_ptr<platform::display::Tween> tween_;  // one for every fade
    bool showing_ = false;
    bool hidePending_ = false;
};

}  // namespace okey
