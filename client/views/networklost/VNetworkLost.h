#pragma once
// The overlay shown while the device has no network: a darker veil, a looping animation that
// turns into the restored icon, and a centred panel with one line of text.
#include <functional>
#include <memory>
#include <string>

#include "views/View.h"

namespace platform::display {
class DelayedCall;
class Image;
class MovieClip;
class Quad;
class Scale3Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class VNetworkLost : public View {
public:
    static constexpr const char* PROBLEM_TEXT = "Bağlantınızda bir problem var. Lütfen cihazınızı kontrol edin.";
    static constexpr const char* LOST_TEXT = "Cihazınızın bağlantısını kontrol edin...";
    static constexpr const char* RESTORED_TEXT = "Bağlantınız kurtarıldı.";
    static constexpr double SLIDE_TIME = 0.3;
    static constexpr double CLOSE_DELAY = 2;

    void onRegister();
    void networkLost();
    // Shows the restored state and closes itself 2 s later; once per opening.
    void networkRestored();
    void onRemove();

    std::string text() const;
    bool restored() const { return restored_; }
    platform::display::MovieClip* animation() const { return anim_.get(); }
    std::string_view kind() const override { return "VNetworkLost"; }

private:
    void build();
    void slide(float toY, std::function<void()> done);

    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Sprite> group_;
    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::display::MovieClip> anim_;
    std::shared_ptr<platform::display::Scale3Image> panel_;
    std::shared_ptr<platform::display::TextField> text_;
    std::shared_ptr<platform::display::Tween> slide_;
    std::shared_ptr<platform::display::DelayedCall> close_;
    float groupY_ = 0;
    float hiddenY_ = 0;
    bool built_ = false;
    bool restored_ = false;
};

}  // namespace okey
