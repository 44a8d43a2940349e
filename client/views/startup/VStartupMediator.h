#pragma once
// At the end of the splash's cycle signs in again, or from the third restart on asks first.
#include "platform/mvc/Mediator.h"
#include "views/startup/VStartup.h"

namespace okey {

class VStartupMediator : public platform::mvc::MediatorFor<VStartup> {
public:
    static constexpr const char* ASK_TITLE = "Yeniden Oturum Aç";
    static constexpr const char* ASK_MESSAGE =
        "Başka bir cihazdan hesabınıza giriş yapma isteğinde bulunuldu. Oturum Aç diyerek bu cihazdan oturum "
        "açıp, oyunlara devam edebilirsiniz.";
    static constexpr const char* ASK_BUTTON = "Oturum Aç";

    void onRegister() override;
    void onRemove() override;

private:
    void proceed();
};

}  // namespace okey
