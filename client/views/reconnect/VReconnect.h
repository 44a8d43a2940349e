#pragma once
// The overlay shown while a hand's lost connection is being won back: a light veil and a panel
// with one line of text near the bottom left, sliding in and out.
#include <string>

#include "ui/components/OverlayView.h"

namespace okey {

class VReconnect : public OverlayView {
public:
    static constexpr const char* PROBLEM_TEXT =
        "Bağlantınızda bir sorun oluştu. Lütfen bağlandığınız cihazı kontrol edin.";
    static constexpr const char* RETRYING_TEXT = "Bağlantınız kurtarılıyor...";
    static constexpr const char* LOST_TEXT = "Bağlandığınız cihazı kontrol edin...";
    static constexpr const char* RESTORED_TEXT = "Bağlantınız kurtarıldı.";
    static constexpr double SLIDE_TIME = 0.3;
    static constexpr double CLOSE_DELAY = 1;

    void onRegister();
    void retrying(int reconnectAttempt);
    void networkLost();
    // Shows the restored text and closes itself a second later; once per opening.
    void networkRestored();
    void onRemove();

    bool restored() const { return restored_; }
    std::string_view kind() const override { return "VReconnect"; }

private:
    void build();

    float groupY_ = 0;
    bool restored_ = false;
};

}  // namespace okey
