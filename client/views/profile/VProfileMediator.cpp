/*
 * Connects the profile card to the player data and the requests behind it. Registration hooks up
 * the card's four signals and fills it once; the refill signal runs the same fill again on an open
 * card. The add and remove handlers drop an empty uid, while a report is passed on as it comes,
 * confirmed with a dialog and followed by closing the card.
 */
#include "views/profile/VProfileMediator.h"

#include "constants/ViewKeys.h"
#include "models/ChatManager.h"
#include "models/ServiceManager.h"
#include "models/UserFriends.h"
#include "net/JsonRead.h"
#include "utils/FriendUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

void VProfileMediator::onRegister() {
    connect(view().addFriendSignal, [this](const std::string& uid) { onAddFriend(uid); });
    connect(view().removeFriendSignal, [this](const std::string& uid) { onRemoveFriend(uid); });
    connect(view().reportSignal, [this](const VProfile::Report& r) { onReportUser(r); });
    connect(view().refillSignal, [this] { fill(); });
    fill();
}

void VProfileMediator::fill() {
    static const VProfile::Json none = VProfile::Json::object();
    const auto* given = view().paramsAs<VProfile::Json>();
    // Absent parameters, or ones that are not a JSON object, fall back to the static empty object,
    // which has no uid to show. Both arms are const lvalues, so the reference binds without
    // copying the profile.
    const VProfile::Json& profile = given && given->is_object() ? *given : none;
    const std::string uid = json::idText(profile, "uid");
    if (uid.empty()) {
        // Nobody to show or act on: the card does not open for it.
        RLogger("VProfileMediator").warn("Profile without a player's uid; not shown.");
        ViewManager::instance().closeView(ViewKeys::PROFILE);
        return;
    }
    view().onRegister(profile, inject<UserFriends>().getFriendType(uid), inject<ChatManager>().getAllHistory());
}

void VProfileMediator::onAddFriend(const std::string& uid) {
    if (uid.empty()) return;
    FriendUtils::instance().sendFriendRequest(uid);
    inject<ServiceManager>().sendFriendRequest(uid);
}

void VProfileMediator::onRemoveFriend(const std::string& uid) {
    if (uid.empty()) return;
    inject<ServiceManager>().deleteFriend(uid);
}

void VProfileMediator::onReportUser(const VProfile::Report& r) {
    // The arguments go by position and the first eight are all strings, so a swapped pair would
    // still compile.
    inject<ServiceManager>().reportUser(r.reported0, r.reported1, r.reported2, r.reported3, r.type, r.chatLog,
                                        r.gameLog, r.okeyThrowers, r.leftToRight, r.comment);
    UIUtils::showDialog("Şikayet Talebi", "Şikayetiniz tarafımıza ulaşmıştır, en kısa zamanda değerlendirilecektir.");
    ViewManager::instance().closeView(ViewKeys::PROFILE);
}

void VProfileMediator::onRemove() { view().onRemove(); }

}  // namespace okey
