#pragma once
#include "platform/mvc/Mediator.h"
#include "views/daily/VDaily.h"

namespace okey {

// Fills the popup from the sign-in's values; at closing asks for the chips and schedules the
// next day's reminder.
class VDailyMediator : public platform::mvc::MediatorFor<VDaily> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
