#include "objects/TableRecords.h"

#include "net/JsonRead.h"

namespace okey {

TableRecords::Json TableRecords::players(const Json* list) {
    Json out = Json::array();
    if (!list || !list->is_array()) return out;
    for (const auto& record : *list)
        if (record.is_object()) out.push_back(record);
    return out;
}

std::vector<int> TableRecords::tileIds(const Json* list) {
    std::vector<int> out;
    if (!list || !list->is_array()) return out;
    for (const auto& v : *list) {
        auto id = json::asInteger(v);
        if (id && *id >= 0 && *id <= 105) out.push_back(static_cast<int>(*id));
    }
    return out;
}

std::vector<std::vector<int>> TableRecords::groups(const Json* list) {
    std::vector<std::vector<int>> out;
    if (!list || !list->is_array()) return out;
    for (const auto& g : *list)
        if (g.is_array()) out.push_back(tileIds(&g));
    return out;
}

int TableRecords::seatOf(const Json& record) {
    auto seat = json::integer(record, "pos");
    return seat && *seat >= 0 && *seat <= 3 ? static_cast<int>(*seat) : -1;
}

bool TableRecords::flag(const Json& msg, const char* key, bool fallback) {
    const Json* v = json::field(msg, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    return fallback;
}

}  // namespace okey
