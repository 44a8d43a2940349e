/*
 * Reads table messages field by field and record by record, turning bad input into nothing or a
 * default instead of an error. The scalar reads go through a range check before narrowing to int,
 * and the list reads build on them: a record becomes a player, then passes the seat and duplicate
 * checks. Spectators are read against the seats already filled, so the seated list has to be read
 * first.
 */
#include "objects/TableRecords.h"

#include <algorithm>

#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

const RLogger logger{"TableRecords"};

}  // namespace

// The lower bound moves with watchingAllowed: -1 passes when it is true and reads as absent when
// it is false.
std::optional<int> TableRecords::seat(const Json& msg, const char* key, bool watchingAllowed) {
    auto v = json::integer(msg, key);
    if (!v || *v < (watchingAllowed ? -1 : 0) || *v > 3) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<int> TableRecords::whole(const Json& msg, const char* key, int min, int max) {
    auto v = json::integer(msg, key);
    if (!v || *v < min || *v > max) return std::nullopt;
    return static_cast<int>(*v);
}

int TableRecords::count(const Json& msg, const char* key, int fallback) {
    return whole(msg, key, 0).value_or(fallback);
}

// The upper bound is inclusive because a count may equal the full set of 106, while an id stops at
// 105.
std::optional<int> TableRecords::pileCount(const Json& msg) { return whole(msg, "pileCount", 0, TILES); }

std::optional<int> TableRecords::tileId(const Json& msg, const char* key) { return whole(msg, key, 0, TILES - 1); }

std::optional<std::int32_t> TableRecords::roomId(const Json& msg) { return whole(msg, "roomId"); }

bool TableRecords::flag(const Json& msg, const char* key, bool fallback) {
    const Json* v = json::field(msg, key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // Compared as a double, so a fraction such as 0.5 counts as true instead of truncating to 0.
    if (v->is_number()) return v->get<double>() != 0;
    return fallback;
}

std::vector<int> TableRecords::tileIds(const Json* list) {
    std::vector<int> out;
    if (!list || !list->is_array()) return out;
    for (const auto& v : *list) {
        auto id = json::asInteger(v);
        if (id && TileValue::isTileId(*id)) out.push_back(static_cast<int>(*id));
        // Counts kept ids, not elements read: refused entries don't use up the limit, and repeated
        // ids do, since duplicates are kept.
        if (out.size() == TILES) break;
    }
    return out;
}

std::vector<std::vector<int>> TableRecords::groups(const Json* list) {
    std::vector<std::vector<int>> out;
    if (!list || !list->is_array()) return out;
    for (const auto& g : *list) {
        // An empty array is kept as an empty group; only non-arrays are skipped, so later groups
        // move up.
        if (g.is_array()) out.push_back(tileIds(&g));
        if (out.size() == TILES) break;
    }
    return out;
}

std::optional<TablePlayer> TableRecords::player(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    auto uid = json::text(record, "uid");
    if (!uid) return std::nullopt;
    TablePlayer p;
    p.uid = std::move(*uid);
    p.name = json::text(record, "name", "");
    // A missing or bad seat doesn't refuse the record here; it leaves -1, which seatedPlayer turns
    // away.
    p.pos = seatOf(record);
    p.chips = json::number(record, "chips", 0);
    p.status = whole(record, "status").value_or(0);
    p.isDouble = flag(record, "double");
    p.record = record;
    return p;
}

std::optional<TablePlayer> TableRecords::seatedPlayer(const Json& record) {
    auto p = player(record);
    if (!p || p->pos == -1) return std::nullopt;
    return p;
}

TableSeats TableRecords::seated(const Json* list) {
    TableSeats out;
    if (!list || !list->is_array()) return out;
    std::size_t left = 0;
    for (const auto& record : *list) {
        auto p = seatedPlayer(record);
        // The first record wins: with seats 2, 2, 1 in the list, the second is counted as left out
        // and the third still sits.
        if (!p || !out.seat(std::move(*p))) ++left;
    }
    if (left > 0)
        logger.error("Seated records left out (no seat, a taken seat or seated twice): " + std::to_string(left));
    return out;
}

std::vector<TablePlayer> TableRecords::watching(const Json* list, const TableSeats& seated) {
    std::vector<TablePlayer> out;
    if (!list || !list->is_array()) return out;
    std::size_t left = 0;
    for (const auto& record : *list) {
        auto p = player(record);
        const bool listed = p && std::ranges::any_of(out, [&](const TablePlayer& w) { return w.uid == p->uid; });
        // The test on p comes first because the later ones read its uid. Once the list is full,
        // the loop goes on only to count the rest.
        if (!p || listed || seated.find(p->uid) || out.size() == MAX_SPECTATORS) {
            ++left;
            continue;
        }
        // A watcher's record may still name a seat, so the field is reset to mean watching.
        p->pos = -1;
        out.push_back(std::move(*p));
    }
    if (left > 0) logger.error("Watching records left out (malformed, twice or seated): " + std::to_string(left));
    return out;
}

int TableRecords::seatOf(const Json& record) { return seat(record, "pos").value_or(-1); }

}  // namespace okey
