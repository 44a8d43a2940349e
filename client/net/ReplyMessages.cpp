/*
 * Turns the JSON replies of sign-in, the lobby, friends, gifts and the store into plain values,
 * with no state kept between calls. Each parse starts from a default message and overwrites what
 * the JSON supplies, so a field that is missing keeps an empty optional or a fixed fallback. Lists
 * are copied whole through one helper, which leaves the parsed message independent of the JSON it
 * came from.
 */
#include "net/ReplyMessages.h"

#include <algorithm>
#include <climits>

#include "models/AppPurchases.h"
#include "net/JsonRead.h"
#include "utils/TextUtils.h"

namespace okey {

namespace {

ResultCode resultOf(const Json& m) { return json::integer(m, "result"); }

// Copies what the pointer leads to; a null pointer becomes an empty optional. It tests no kind
// itself, in spite of its name: that is left to the reader that yields the pointer.
std::optional<Json> listOrObject(const Json* v) { return v ? std::optional<Json>(*v) : std::nullopt; }

}  // namespace

AuthMsg AuthMsg::parse(const Json& m) {
    AuthMsg out;
    out.result = resultOf(m);
    // The same number also goes to status further down, so a reply with a "status" object fills
    // both. A filled banStatus is therefore no sign of a ban by itself.
    if (const Json* status = json::object(m, "status")) out.banStatus = json::int32(*status, "status");
    out.till = json::text(m, "till");
    out.rooms = listOrObject(json::field(m, "rooms"));
    out.userCount = json::number(m, "userCount", 0);
    const Json* status = json::object(m, "status");
    out.hasStatus = status != nullptr;
    // Without a status object the remaining fields keep their defaults, such as ALL_SETTINGS for
    // settings and -1 for rating.
    if (!status) return out;
    out.chips = json::number(*status, "chips");
    out.status = json::int32(*status, "status");
    out.roster = listOrObject(json::object(m, "roster"));
    out.settings = json::int32(m, "settings").value_or(ALL_SETTINGS);
    out.cityId = json::int32(m, "cityId");
    out.levels = listOrObject(json::array(m, "levels"));
    out.xp = json::number(m, "xp");
    if (const Json* daily = json::object(m, "daily")) {
        out.daily = *daily;
        out.friendCount = json::int32(*daily, "friendCount");
        out.dailyDay = json::int32(*daily, "day");
    }
    out.gifts = listOrObject(json::array(m, "gifts"));
    out.blacklist = listOrObject(json::array(m, "blacklist"));
    // This one key decides whether the record exists; the other three numbers fall back to 0
    // separately.
    if (json::has(m, "lucky"))
        out.lucky = Lucky{json::number(m, "lucky", 0), json::number(m, "luckyInt", 0), json::number(m, "luckyRew", 0),
                          json::number(m, "luckyFrRew", 0)};
    out.productIds = AppPurchases::productIdsOf(m);
    out.versions = listOrObject(json::object(m, "lv"));
    out.rating = json::int32(m, "rating").value_or(-1);
    return out;
}

JoinRoomMsg JoinRoomMsg::parse(const Json& m) { return {resultOf(m), json::number(m, "roomCost", 0)}; }

GetGamesMsg GetGamesMsg::parse(const Json& m) {
    GetGamesMsg out;
    out.gameList = listOrObject(json::array(m, "gameList"));
    out.badList = !out.gameList && json::has(m, "gameList");
    out.waitingCount = json::number(m, "waitingCount");
    out.playingCount = json::number(m, "playingCount");
    return out;
}

GetChipsMsg GetChipsMsg::parse(const Json& m) { return {json::number(m, "chips")}; }

ChatMsg ChatMsg::parse(const Json& m) {
    ChatMsg out;
    out.result = resultOf(m);
    out.text = json::text(m, "text", "");
    out.senderPos = json::integer(m, "senderPos");
    out.senderName = json::text(m, "senderName", "");
    out.senderUid = json::idText(m, "senderUid");
    return out;
}

FriendMsg FriendMsg::parse(const Json& m) {
    FriendMsg out;
    // A result counts by its presence alone, whatever it holds (null included): it is what
    // tells the reply to the player's own request from another player's push.
    out.hasResult = json::present(m, "result");
    // at() throws on a missing key, so the presence test has to come first. dump() gives JSON
    // spelling: a text result keeps its quotes.
    if (out.hasResult) out.resultText = m.at("result").dump();
    out.result = resultOf(m);
    out.uid = json::idText(m, "uid");
    out.name = json::text(m, "name", "");
    return out;
}

PlayerStatusMsg PlayerStatusMsg::parse(const Json& m) {
    PlayerStatusMsg out;
    out.uid = json::idText(m, "uid");
    if (auto s = json::number(m, "status")) out.status = TextUtils::wholeInt32(*s);
    if (auto r = json::number(m, "roomId")) out.roomId = TextUtils::wholeInt32(*r);
    out.chips = json::number(m, "chips");
    return out;
}

SendGiftMsg SendGiftMsg::parse(const Json& m) {
    SendGiftMsg out;
    out.result = resultOf(m);
    // An absent result also differs from 0, so it leaves the gift at its defaults too.
    if (out.result != 0) return out;
    out.gift = GiftSent{json::integer(m, "giftId", 0),
                        "",
                        json::idText(m, "uid"),
                        json::text(m, "senderName", ""),
                        json::text(m, "receiverName", ""),
                        json::text(m, "giftName", "")};
    return out;
}

RateAppMsg RateAppMsg::parse(const Json& m) { return {resultOf(m), json::int32(m, "r")}; }

UpdateSettingsMsg UpdateSettingsMsg::parse(const Json& m) {
    const std::int64_t mask = json::integer(m, "s", 0);
    // Clamped before the cast, so a mask too wide for an int saturates: 4294967296 becomes
    // 2147483647, where a bare cast would give 0.
    return {resultOf(m), static_cast<int>(std::clamp<std::int64_t>(mask, INT_MIN, INT_MAX))};
}

StoreOrderMsg StoreOrderMsg::parse(const Json& m) {
    return {resultOf(m), json::id(m, "oId"), json::id(m, "pId"), json::id(m, "transId")};
}

}  // namespace okey
