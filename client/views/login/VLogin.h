#pragma once
// The login screen: the splash, where the Facebook sign-in stands, the Facebook button when the
// player must log in, the guest button on debug runs without Facebook, and the no-network notice.
#include <memory>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class MovieClip;
class Quad;
class Sprite;
class TextField;
class Image;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class VLogin : public View {
public:
    static constexpr const char* TEXT_CHECKING = "Kimliğiniz doğrulanıyor...";
    static constexpr const char* TEXT_WAIT = "Lütfen bekleyiniz...";
    static constexpr const char* TEXT_CONNECTING = "Bağlanılıyor...";
    static constexpr const char* TEXT_NO_FACEBOOK = "Cihazınızın Facebook desteği yok.";
    static constexpr const char* TEXT_NO_NETWORK = "İnternet bağlantınızı kontrol edin.";

    // The opening step: builds once, then starts the sign-in or tells of the missing network.
    void onRegister();
    void showState(int state);
    void noConnection();

    // Whether the guest button may show (a debugger runtime); set by the mediator.
    bool guestAllowed = false;

    platform::core::Signal<> initFacebookSignal;
    platform::core::Signal<> facebookLoginSignal;
    platform::core::Signal<> guestLoginSignal;

    std::string_view kind() const override { return "VLogin"; }

private:
    void build();
    void layout();
    void showMessage(const char* text);
    void startLoader();
    void stopLoader();

    bool built_ = false;
    std::shared_ptr<platform::display::Quad> backdrop_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Image> splash_;
    std::shared_ptr<platform::ui::Button> facebookButton_;
    std::shared_ptr<platform::ui::Button> guestButton_;
    std::shared_ptr<platform::display::Sprite> messageGroup_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::display::MovieClip> loader_;
};

}  // namespace okey
