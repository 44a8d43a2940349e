/*
 * Confirms the player's own friend request in a dialog, or opens the request view when another
 * player asks.
 */
#include "commands/response/FriendRequestRespCmd.h"

#include "constants/ViewKeys.h"
#include "objects/FriendRequestParams.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {
constexpr int FRIEND_REQUESTS_BIT = 1;
}

void FriendRequestRespCmd::execute() {
    const auto& msg = event().as<FriendMsg>();
    if (msg.hasResult) {
        // The reply to the player's own request confirms it whatever the value.
        UIUtils::showDialog("Yeni Arkadaşlık", "Arkadaşlık İsteğiniz Gönderildi.");
        return;
    }
    // Tested after the reply branch, so the setting silences incoming requests but not the
    // confirmation above.
    if (!SettingUtils::instance().isEnabled(FRIEND_REQUESTS_BIT)) return;
    // A copy, since msg is const and the uid is moved into the view's parameters below.
    std::string uid = msg.uid;
    if (uid.empty()) {
        RLogger("FriendRequestRespCmd").warn("Friend request without a uid; dropped.");
        return;
    }
    ViewManager::instance().openView(ViewKeys::FRIEND_REQUEST, FriendRequestParams{std::move(uid), msg.name});
}

}  // namespace okey
