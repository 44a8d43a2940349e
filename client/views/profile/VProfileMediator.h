#pragma once
#include "platform/mvc/Mediator.h"
#include "views/profile/VProfile.h"

namespace okey {

// Fills the card from the profile reply with the player's friend kind and the table's
// transcript, and turns its actions into requests: friendship, removal, complaint.
class VProfileMediator : public platform::mvc::MediatorFor<VProfile> {
public:
    void onRegister() override;
    void onRemove() override;

private:
    void fill();
    void onAddFriend(const std::string& uid);
    void onRemoveFriend(const std::string& uid);
    void onReportUser(const VProfile::Report& report);
};

}  // namespace okey
