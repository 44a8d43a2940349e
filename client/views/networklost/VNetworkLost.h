#pragma once
// The overlay shown while the device has no network: a darker veil, a looping animation that
// turns into the restored icon, and a centred panel with one line of text.
#include <memory>
#include <string>

#include "ui/components/OverlayView.h"

namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace okey {

class VNetworkLost : public OverlayView {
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

    bool restored() const { return restored_; }
    platform::display::MovieClip* animation() const { return anim_.get(); }
    std::string_view kind() const override { return "VNetworkLost"; }

private:
    void build();

    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::display::MovieClip> anim_;
    float groupY_ = 0;
    float hiddenY_ = 0;
    bool restored_ = false;
};

}  // namespace okey
