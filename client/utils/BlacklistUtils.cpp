/*
 * Matches seated players against the entries init() has collected and keeps the first hit. A scan
 * sees only what was delivered before it, so a later init() leaves atTable() unchanged.
 */
#include "utils/BlacklistUtils.h"

#include "net/JsonRead.h"
#include "utils/TextUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

BlacklistUtils& BlacklistUtils::instance() {
    static BlacklistUtils utils;
    return utils;
}

void BlacklistUtils::init(const nlohmann::ordered_json& blacklist) {
    if (!blacklist.is_array()) {
        RLogger("BlacklistUtils").warn("Blacklist is not a list.");
        return;
    }
    for (const auto& e : blacklist) {
        BlacklistItem item{json::idText(e, "blacklistedUid"), json::text(e, "blacklistedName", ""),
                           TextUtils::wholeInt32(json::number(e, "id", 0))};
        if (!item.blacklistedUid.empty()) items_.push_back(std::move(item));
    }
}

void BlacklistUtils::scanTable(const TableSeats& seats) {
    // An earlier table's answer must not survive a scan that matches nobody.
    atTable_.reset();
    for (const int seat : seats.order())
        if (const BlacklistItem* item = itemFor(seats.at(seat)->uid)) {
            // Stored as a copy, since itemFor() answers a pointer into items_, whose elements may
            // move when init() appends.
            atTable_ = *item;
            return;
        }
}

const BlacklistItem* BlacklistUtils::itemFor(std::string_view uid) const {
    for (const auto& item : items_)
        if (item.blacklistedUid == uid) return &item;
    return nullptr;
}

}  // namespace okey
