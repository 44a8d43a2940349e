#pragma once
// The loading overlay: a darkening screen, a small dark panel with the spinning loader and one
// line of text. It fades in, and on hide() waits, fades out and closes.
#include <memory>
#include <string>

#include "views/View.h"

namespace platform::display {
class DelayedCall;
class MovieClip;
class Quad;
class Scale9Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class VLoader : public View {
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

    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Sprite> box_;
    std::shared_ptr<platform::display::Scale9Image> panel_;
    std::shared_ptr<platform::display::MovieClip> loader_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::display::Tween> tween_;  // one for every fade
    bool built_ = false;
    bool showing_ = false;
    bool hidePending_ = false;
};

}  // namespace okey
