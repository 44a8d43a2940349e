/*
 * Turns the server's authorisation reply into model state and tells the rest of the app about it.
 * The result code picks the path: an accepted reply marks the connection authorised, stores the
 * rooms and then, if it carries a status part, fills the models; a ban or a refusal ends in a
 * dialog. Events go out only after the data they announce has been stored, so listeners can read
 * the models at once.
 */
#include "commands/response/AuthRespCmd.h"

#include <cmath>

#include "constants/Results.h"
#include "events/PostEvent.h"
#include "models/AppPurchases.h"
#include "models/Experience.h"
#include "models/Facebook.h"
#include "models/Lobby.h"
#include "models/PushNotifications.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserFriends.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "models/VersionTracker.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("AuthRespCmd");
constexpr double ONLINE_MULTIPLIER = 2.4;

// substr throws when the start lies past the end, so a short text gives an empty piece instead. A
// count reaching past the end is cut by substr itself.
std::string slice(const std::string& s, std::size_t from, std::size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string();
}

}  // namespace

void AuthRespCmd::execute() {
    const auto result = event().as<AuthMsg>().result;
    if (!result) {
        logger.error("Authorization reply without a result.");
        return;
    }
    // A muted player signs in just as others do. A code not listed here changes nothing and shows
    // nothing.
    switch (*result) {
        case Results::SUCCESS:
        case Results::AUTH_STATUS_MUTED: accepted(); break;
        case Results::AUTH_STATUS_BANNED: bannedReply(); break;
        case Results::FAIL:
            // Refused: say so and bring the Facebook button back instead of an endless spinner.
            UIUtils::showDialog("Giriş Hatası", "Giriş işleminiz tamamlanamadı. Lütfen tekrar deneyin.");
            inject<Facebook>().signInRefused();
            break;
        default: break;
    }
}

void AuthRespCmd::accepted() {
    const auto& m = event().as<AuthMsg>();
    inject<ConnectionManager>().setAuthorized(true);
    if (m.rooms) {
        auto& lobby = inject<Lobby>();
        lobby.setRooms(*m.rooms);
        // The count shown is scaled and rounded down: 7 users give 16.8, stored as 16.
        lobby.setNumOnline(std::floor(m.userCount * ONLINE_MULTIPLIER));
        PostEvent fetched(PostEvent::ROOMS_FETCHED);
        dispatch(fetched);
    }
    // Without the status part no model is filled and USER_AUTHORIZED is not sent, though the rooms
    // above have been taken.
    if (m.hasStatus) fillModels();
}

// A field missing from the reply leaves the model's present value alone, which matters when the
// player signs in again in the same run. Settings, product ids and the rating are the exception:
// they are passed on every time.
void AuthRespCmd::fillModels() {
    const auto& m = event().as<AuthMsg>();
    auto& user = inject<User>();
    if (m.chips) user.setChips(*m.chips);
    if (m.status) user.setStatus(*m.status);
    if (m.roster) inject<UserFriends>().initFriends(*m.roster);
    SettingUtils::instance().update(m.settings);
    if (m.cityId) user.cityId = *m.cityId;
    // The level table goes in ahead of the xp, so whatever reads it while the xp is being set
    // finds the new one.
    if (m.levels) Experience::levels = *m.levels;
    if (m.xp) user.setXp(*m.xp);
    // The friend count and the day are taken only along with the daily bonus data.
    if (m.daily) {
        DailyBonusUtils::init(*m.daily);
        if (m.friendCount) user.friendCount = *m.friendCount;
        if (m.dailyDay) user.dailyDay = *m.dailyDay;
    }
    if (m.gifts) GiftingUtils::instance().init(*m.gifts);
    if (m.blacklist) BlacklistUtils::instance().init(*m.blacklist);
    if (m.lucky) LuckyBonusUtils::init(m.lucky->time, m.lucky->interval, m.lucky->reward, m.lucky->perFriend);
    inject<AppPurchases>().setProducts(m.productIds);
    if (m.versions) VersionTracker::instance().init(*m.versions);
    user.appRating = m.rating;

    auto& push = inject<PushNotifications>();
    // A token already at hand is sent now; otherwise the push model is left to send it for this
    // user once it has one.
    if (!push.token().empty()) inject<ServiceManager>().updateToken(UserInfo::fbId, push.token());
    else push.updateTokenWhenReady(UserInfo::fbId);

    PostEvent authorized(PostEvent::USER_AUTHORIZED);
    dispatch(authorized);
}

// Works by position: "YYYY-MM-DD hh:mm:ss" becomes "DD-MM-YYYY Saat hh:mm". The time starts at
// index 11, after the separator, and stays empty when the text has ten characters or fewer.
std::string AuthRespCmd::banDate(const std::string& till) {
    if (till.empty()) return {};
    const std::string time = till.size() > 10 ? slice(till, 11, 5) : std::string();
    return slice(till, 8, 2) + "-" + slice(till, 5, 2) + "-" + slice(till, 0, 4) + " Saat " + time;
}

// Returns title and message. The two inquiry codes leave the date out; an unknown code still gets
// the plain ban text with it.
std::pair<std::string, std::string> AuthRespCmd::banTexts(int status, const std::string& d) {
    switch (status) {
        case 98:
        case 95:
            return {"İnceleme",
                    "Hesabınızda şüpheli hareket belirlenmiştir. Adminlerimiz incelemede bulunup sizlere en "
                    "kısa sürede geri dönüş yapılacaktır."};
        case 70: return {"Yasaklı", "'Uygunsuz Resim' Nedeniyle \n" + d + " \nTarihine Kadar Yasaklandınız."};
        case 80: return {"Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız."};
        case 85:
            return {"Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız.\nHesabınız İncelenmektedir."};
        default: return {"Yasaklı", d + " Tarihine Kadar Yasaklandınız."};
    }
}

void AuthRespCmd::bannedReply() {
    const auto& m = event().as<AuthMsg>();
    // Set before the fields are checked, so a ban reply lacking its end or status still counts as
    // a ban when the app is next activated.
    User::banned = true;
    const auto& till = m.till;
    const auto& code = m.banStatus;
    if (!till || !code) {
        logger.error("Ban reply without its end or status.");
        return;
    }
    auto [title, message] = banTexts(*code, banDate(*till));
    UIUtils::showDialog(std::move(title), std::move(message));
}

}  // namespace okey
