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
#include "net/JsonRead.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "utils/VersionTracker.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("AuthRespCmd");
constexpr int ALL_SETTINGS = 15;
constexpr double ONLINE_MULTIPLIER = 2.4;

std::string slice(const std::string& s, std::size_t from, std::size_t count) {
    return from < s.size() ? s.substr(from, count) : std::string();
}

}  // namespace

void AuthRespCmd::execute() {
    const auto result = json::integer(event().message, "result");
    if (!result) {
        logger.error("Authorization reply without a result.");
        return;
    }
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
    const auto& m = event().message;
    inject<ConnectionManager>().setAuthorized(true);
    if (const Json* rooms = json::field(m, "rooms")) {
        auto& lobby = inject<Lobby>();
        lobby.setRooms(*rooms);
        lobby.setNumOnline(std::floor(json::number(m, "userCount", 0) * ONLINE_MULTIPLIER));
        PostEvent fetched(PostEvent::ROOMS_FETCHED);
        dispatch(fetched);
    }
    if (const Json* status = json::object(m, "status")) fillModels(*status);
}

void AuthRespCmd::fillModels(const nlohmann::ordered_json& status) {
    const auto& m = event().message;
    auto& user = inject<User>();
    if (auto chips = json::number(status, "chips")) user.setChips(*chips);
    if (auto st = json::integer(status, "status")) user.setStatus(static_cast<int>(*st));
    if (const Json* roster = json::object(m, "roster")) inject<UserFriends>().initFriends(*roster);
    SettingUtils::instance().update(static_cast<int>(json::integer(m, "settings", ALL_SETTINGS)));
    if (auto city = json::integer(m, "cityId")) user.cityId = static_cast<int>(*city);
    if (const Json* levels = json::array(m, "levels")) Experience::levels = *levels;
    if (auto xp = json::number(m, "xp")) user.setXp(*xp);
    if (const Json* daily = json::object(m, "daily")) {
        DailyBonusUtils::init(*daily);
        if (auto n = json::integer(*daily, "friendCount")) user.friendCount = static_cast<int>(*n);
        if (auto d = json::integer(*daily, "day")) user.dailyDay = static_cast<int>(*d);
    }
    if (const Json* gifts = json::array(m, "gifts")) GiftingUtils::instance().init(*gifts);
    if (const Json* blacklist = json::array(m, "blacklist")) BlacklistUtils::instance().init(*blacklist);
    if (json::has(m, "lucky"))
        LuckyBonusUtils::init(json::number(m, "lucky", 0), json::number(m, "luckyInt", 0),
                              json::number(m, "luckyRew", 0), json::number(m, "luckyFrRew", 0));
    inject<AppPurchases>().setProducts(AppPurchases::productIdsOf(m));
    if (const Json* lv = json::object(m, "lv")) VersionTracker::instance().init(*lv);
    user.appRating = static_cast<int>(json::integer(m, "rating", -1));

    auto& push = inject<PushNotifications>();
    if (!push.token().empty()) inject<ServiceManager>().updateToken(UserInfo::fbId, push.token());
    else push.updateTokenWhenReady(UserInfo::fbId);

    PostEvent authorized(PostEvent::USER_AUTHORIZED);
    dispatch(authorized);
}

std::string AuthRespCmd::banDate(const std::string& till) {
    if (till.empty()) return {};
    const std::string time = till.size() > 10 ? slice(till, 11, 5) : std::string();
    return slice(till, 8, 2) + "-" + slice(till, 5, 2) + "-" + slice(till, 0, 4) + " Saat " + time;
}

std::pair<std::string, std::string> AuthRespCmd::banTexts(int status, const std::string& d) {
    switch (status) {
    case 98:
    case 95:
        return {"İnceleme", "Hesabınızda şüpheli hareket belirlenmiştir. Adminlerimiz incelemede bulunup sizlere en "
                            "kısa sürede geri dönüş yapılacaktır."};
    case 70: return {"Yasaklı", "'Uygunsuz Resim' Nedeniyle \n" + d + " \nTarihine Kadar Yasaklandınız."};
    case 80: return {"Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız."};
    case 85: return {"Yasaklı", "'Hile' Nedeniyle " + d + " Tarihine Kadar Yasaklandınız.\nHesabınız İncelenmektedir."};
    default: return {"Yasaklı", d + " Tarihine Kadar Yasaklandınız."};
    }
}

void AuthRespCmd::bannedReply() {
    const auto& m = event().message;
    User::banned = true;
    const auto till = json::text(m, "till");
    const Json* status = json::object(m, "status");
    const auto code = status ? json::integer(*status, "status") : std::nullopt;
    if (!till || !code) {
        logger.error("Ban reply without its end or status.");
        return;
    }
    auto [title, message] = banTexts(static_cast<int>(*code), banDate(*till));
    UIUtils::showDialog(std::move(title), std::move(message));
}

}  // namespace okey
