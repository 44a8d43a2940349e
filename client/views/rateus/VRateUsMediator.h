#pragma once
#include "platform/mvc/Mediator.h"
#include "views/rateus/VRateUs.h"

namespace okey {

// Sends the player's rating, and offers the store's own rating dialog after four or five stars
// once the popup has gone.
class VRateUsMediator : public platform::mvc::MediatorFor<VRateUs> {
public:
    static constexpr const char* ANDROID_CLOSING_MESSAGE =
        "Kestrova'yı beğendiysen, verdiğin yıldızlarla Google Play Store'da da bize desteğini "
        "göstermekten çekinme!";
    static constexpr const char* IOS_CLOSING_MESSAGE =
        "Kestrova'yı sevdiysen, verdiğin yıldızlarla iTunes'da da bize desteğini göstermekten çekinme!";

    void onRegister() override;
    void onRemove() override;

private:
    void rated(int stars, const std::string& improvement);

    bool storeOnClose_ = false;
};

}  // namespace okey
