/*
 * Applies the table's rules to raw JSON: single values are range-checked and read as absent or as
 * a fallback when they fail, and lists keep their good entries and skip the bad ones. Every player
 * record goes through one field reader that demands an object with a uid; the callers then add
 * their own demands on seats and repeats before the JSON itself is attached. The copying and the
 * taking overloads share templates, where the constness of the JSON type decides which happens.
 * Seated players have to be read before the watchers, who are checked against them.
 */
#include "net/TableRecords.h"

#include "objects/Seat.h"
#include <algorithm>
#include <climits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

const RLogger logger{"TableRecords"};

// The rules on a value itself (null counts as absent), shared by the reads by key and the one
// pass over a player record.
std::optional<int> wholeValue(const TableRecords::Json* v, std::int64_t min, std::int64_t max) {
    auto n = v ? json::asInteger(*v) : std::nullopt;
    // Both limits are inclusive and are compared in 64 bits before the cast, so 4294967297 is
    // refused instead of wrapping to 1.
    if (!n || *n < min || *n > max) return std::nullopt;
    return static_cast<int>(*n);
}

bool flagValue(const TableRecords::Json* v, bool fallback) {
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    // Any nonzero number is true, 0.5 and -1 included. Other kinds, such as the text "true", give
    // the fallback.
    if (v->is_number()) return v->get<double>() != 0;
    return fallback;
}

}  // namespace

std::optional<int> TableRecords::seat(const Json& msg, const char* key, bool watchingAllowed) {
    // The range is -1 to 3 with watchingAllowed and 0 to 3 without, where a sent -1 reads the same
    // as no seat.
    return wholeValue(json::field(msg, key), watchingAllowed ? -1 : 0, 3);
}

std::optional<int> TableRecords::seatValue(const Json& msg, const char* key) {
    const auto v = json::integerValue(msg, key);
    if (!v || !Seat::valid(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<int> TableRecords::whole(const Json& msg, const char* key, int min, int max) {
    return wholeValue(json::field(msg, key), min, max);
}

int TableRecords::count(const Json& msg, const char* key, int fallback) {
    // A negative count is not raised to 0 but replaced by the fallback, just like a missing one.
    return whole(msg, key, 0).value_or(fallback);
}

// A count may equal TILES, the full set, while a tile id starts at 0 and so ends at TILES - 1.
std::optional<int> TableRecords::pileCount(const Json& msg) { return whole(msg, "pileCount", 0, TILES); }

std::optional<int> TableRecords::tileId(const Json& msg, const char* key) { return whole(msg, key, 0, TILES - 1); }

std::optional<std::int32_t> TableRecords::roomId(const Json& msg) {
    const auto v = json::integerValue(msg, "roomId");
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

bool TableRecords::flag(const Json& msg, const char* key, bool fallback) {
    return flagValue(json::field(msg, key), fallback);
}

std::vector<int> TableRecords::tileIds(const Json* list) {
    std::vector<int> out;
    if (!list || !list->is_array()) return out;
    for (const auto& v : *list) {
        auto id = json::asInteger(v);
        if (id && TileValue::isTileId(*id)) out.push_back(static_cast<int>(*id));
        // The cap counts accepted ids, not entries, so bad ones use up no room. Repeated ids are
        // kept.
        if (out.size() == TILES) break;
    }
    return out;
}

namespace {

// Lists of tile ids; an entry that is not a list is left out, or with keepPlaces read as an empty
// list in its place.
std::vector<std::vector<int>> tileLists(const TableRecords::Json* list, bool keepPlaces) {
    std::vector<std::vector<int>> out;
    if (!list || !list->is_array()) return out;
    for (const auto& entry : *list) {
        // tileIds returns an empty list for an entry that is no list, which is what fills the
        // place. [[1, 2], "x", [3]] gives two lists without keepPlaces, and three with it, the
        // second empty.
        if (keepPlaces || entry.is_array()) out.push_back(TableRecords::tileIds(&entry));
        if (out.size() == TableRecords::TILES) break;
    }
    return out;
}

}  // namespace

std::vector<std::vector<int>> TableRecords::groups(const Json* list) { return tileLists(list, false); }

std::vector<std::vector<int>> TableRecords::piles(const Json* list) { return tileLists(list, true); }

namespace {

// A record's fields, read in one pass over its keys rather than a search per field; the record
// itself is for the caller to set (left null here, so nothing is made only to be replaced).
std::optional<TablePlayer> fieldsOf(const TableRecords::Json& record) {
    using Json = TableRecords::Json;
    if (!record.is_object()) return std::nullopt;
    // These point into record, so it must stay untouched until the values are copied out below.
    // That is why the callers move the record only after this function has returned.
    const Json *uid = nullptr, *name = nullptr, *pos = nullptr, *chips = nullptr, *status = nullptr,
               *isDouble = nullptr;
    // An object's keys are unique, so each field is met at most once.
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it->is_null()) continue;            // null reads as absent
        const std::string_view key = it.key();  // compared by length first
        const Json* v = &*it;
        if (key == "uid") uid = v;
        else if (key == "name") name = v;
        else if (key == "pos") pos = v;
        else if (key == "chips") chips = v;
        else if (key == "status") status = v;
        else if (key == "double") isDouble = v;
    }
    auto id = uid ? json::asId(*uid) : std::nullopt;
    // The uid is the only field whose absence refuses the record.
    if (!id) return std::nullopt;
    // A bad value costs only its own field: a pos of 7 becomes -1 and a name that is not text
    // becomes empty.
    return TablePlayer{.uid = std::move(*id),
                       .name = name && name->is_string() ? name->get<std::string>() : std::string(),
                       .pos = wholeValue(pos, 0, 3).value_or(-1),
                       .chips = chips ? json::asNumber(*chips).value_or(0) : 0,
                       .status = wholeValue(status, INT_MIN, INT_MAX).value_or(0),
                       .isDouble = flagValue(isDouble, false),
                       .record = Json()};
}

// R is const Json (the records are copied) or Json (they are taken over).
template <typename R>
std::optional<TablePlayer> readPlayer(R& record, bool seatNeeded) {
    auto p = fieldsOf(record);
    // Tested before the record is taken, so a refused record is still whole in the caller's JSON,
    // where it can be logged.
    if (!p || (seatNeeded && p->pos == -1)) return std::nullopt;
    if constexpr (std::is_const_v<R>) p->record = record;
    else p->record = std::move(record);
    return p;
}

// Seats the records in list order. A refused one is only counted and the loop goes on, so a list
// of seat 0, a record without uid and seat 2 gives two players and one left out.
template <typename R>
TableSeats seatedIn(R* list) {
    TableSeats out;
    if (!list || !list->is_array()) return out;
    std::size_t left = 0;
    for (auto& record : *list) {
        auto p = readPlayer(record, true);
        if (!p || !out.seat(std::move(*p))) ++left;
    }
    if (left > 0)
        logger.error("Seated records left out (no seat, a taken seat or seated twice): " + std::to_string(left));
    return out;
}

// Calls fieldsOf directly instead of readPlayer, so the JSON is copied or moved only for a watcher
// who is accepted.
template <typename R>
std::vector<TablePlayer> watchingIn(R* list, const TableSeats& seated) {
    std::vector<TablePlayer> out;
    if (!list || !list->is_array()) return out;
    std::size_t left = 0;
    for (auto& record : *list) {
        auto p = fieldsOf(record);
        const bool listed = p && std::ranges::any_of(out, [&](const TablePlayer& w) { return w.uid == p->uid; });
        // p is tested first because the later conditions read its uid. The first record of a uid
        // wins, and records beyond MAX_SPECTATORS are added to the same count of those left out.
        if (!p || listed || seated.find(p->uid) || out.size() == TableRecords::MAX_SPECTATORS) {
            ++left;
            continue;
        }
        if constexpr (std::is_const_v<R>) p->record = record;
        else p->record = std::move(record);
        // Overwrites any seat the record named; the JSON kept in record still holds the sent
        // value.
        p->pos = -1;
        out.push_back(std::move(*p));
    }
    if (left > 0) logger.error("Watching records left out (malformed, twice or seated): " + std::to_string(left));
    return out;
}

}  // namespace

std::optional<TablePlayer> TableRecords::player(const Json& record) { return readPlayer(record, false); }
std::optional<TablePlayer> TableRecords::player(Json&& record) { return readPlayer(record, false); }
std::optional<TablePlayer> TableRecords::seatedPlayer(const Json& record) { return readPlayer(record, true); }
std::optional<TablePlayer> TableRecords::seatedPlayer(Json&& record) { return readPlayer(record, true); }
TableSeats TableRecords::seated(const Json* list) { return seatedIn(list); }
// The address of list is a pointer to non-const Json, so each record is moved out while the array
// stays with the caller.
TableSeats TableRecords::seated(Json&& list) { return seatedIn(&list); }
std::vector<TablePlayer> TableRecords::watching(const Json* list, const TableSeats& seated) {
    return watchingIn(list, seated);
}
std::vector<TablePlayer> TableRecords::watching(Json&& list, const TableSeats& seated) {
    return watchingIn(&list, seated);
}

// A missing pos, a -1 and a 4 all give -1, so the result cannot tell watching from a bad seat.
int TableRecords::seatOf(const Json& record) { return seat(record, "pos").value_or(-1); }

}  // namespace okey
