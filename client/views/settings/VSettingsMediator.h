#pragma once
#include <string>

#include "platform/mvc/Mediator.h"
#include "views/settings/VSettings.h"

namespace okey {

// Slides the settings screen up over the lobby page it was opened from, saves the mask, sends
// the feedback and signs out of Facebook.
class VSettingsMediator : public platform::mvc::MediatorFor<VSettings> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void sendFeedback(const std::string& email, const std::string& message);
    void logout();

    std::string returnKey_;
};

}  // namespace okey
