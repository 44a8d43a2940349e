#pragma once
#include "platform/mvc/Mediator.h"
#include "views/footer/VFooter.h"

namespace okey {

// Keeps the footer's chips, online count and Rate Us current; sends Play Now and asks for the
// store's rating dialog.
class VFooterMediator : public platform::mvc::MediatorFor<VFooter> {
public:
    static constexpr const char* ANDROID_RATING_MESSAGE =
        "Kestrova'yı beğendiysen, verdiğin 5 yıldızla Google Play Store'da da bize desteğini göstermekten çekinme!";
    static constexpr const char* IOS_RATING_MESSAGE =
        "Kestrova'yı beğendiysen, verdiğin yıldızlarla App Store'da da bize desteğini göstermekten çekinme!";

    void onRegister() override;

private:
    void showRatingView();
};

}  // namespace okey
