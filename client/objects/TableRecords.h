#pragma once
// Reads of the lists the table messages carry: player records, tile ids and the discard piles.
// Whatever is malformed is left out, so the model only ever holds well-formed entries.
#include <vector>

#include <nlohmann/json.hpp>

namespace okey {

struct TableRecords {
    using Json = nlohmann::ordered_json;

    // The objects of an array of player records; an empty array when absent or not an array.
    static Json players(const Json* list);
    // The tile ids 0-105 of an array; anything else is dropped.
    static std::vector<int> tileIds(const Json* list);
    // Tile groups (lists of ids); groups that are not lists are dropped.
    static std::vector<std::vector<int>> groups(const Json* list);
    // A record's seat 0-3, or -1.
    static int seatOf(const Json& record);
    // A flag: true, or a non-zero number; anything else (absent included) is the fallback or false.
    static bool flag(const Json& msg, const char* key, bool fallback = false);
};

}  // namespace okey
