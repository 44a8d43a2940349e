#pragma once
// The rules the table messages are read by, each applied once at the boundary: seats 0-3, tile
// ids 0-105, whole numbers in range, lists no longer than a table can hold, one record per seat
// and per player. A value that breaks a rule reads as absent (or its default) and a record that
// breaks one is left out, so the model only ever holds a table that can be.
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/TileValue.h"
#include "objects/TablePlayer.h"
#include "objects/TableSeats.h"

namespace okey {

struct TableRecords {
    using Json = nlohmann::ordered_json;

    static constexpr int TILES = TileValue::COUNT;
    // More watchers than this are not listed: a table screen shows a handful, and a hostile list
    // must not grow without end.
    static constexpr std::size_t MAX_SPECTATORS = 200;

    // A seat 0-3 (or -1 where watching is meant); none for anything else or absent.
    static std::optional<int> seat(const Json& msg, const char* key, bool watchingAllowed = false);
    // The same where the seat is read as its integer value: a seat written as text counts.
    static std::optional<int> seatValue(const Json& msg, const char* key);
    // A whole number within [min, max]; none when absent, not a number or outside.
    static std::optional<int> whole(const Json& msg, const char* key, int min = INT_MIN, int max = INT_MAX);
    // A count that is never negative, or the fallback.
    static int count(const Json& msg, const char* key, int fallback = 0);
    // Tiles left in the deck, 0-106; none otherwise.
    static std::optional<int> pileCount(const Json& msg);
    // A tile id 0-105; none otherwise.
    static std::optional<int> tileId(const Json& msg, const char* key);
    // The room id a reply carries (its integer value, text included), when it carries one that fits.
    static std::optional<std::int32_t> roomId(const Json& msg);
    // A flag: true, or a non-zero number; anything else (absent included) is the fallback or false.
    static bool flag(const Json& msg, const char* key, bool fallback = false);

    // The tile ids 0-105 of an array, at most one set's worth; anything else is dropped.
    static std::vector<int> tileIds(const Json* list);
    // Tile groups (lists of ids); groups that are not lists are dropped.
    static std::vector<std::vector<int>> groups(const Json* list);
    // Discard piles, one per seat: each stays at its place, and one that is not a list reads as
    // an empty pile there.
    static std::vector<std::vector<int>> piles(const Json* list);

    // A player record: an object with a "uid" (text, or an integer read as its decimal text). Its
    // seat is "pos" when that is 0-3, else -1.
    static std::optional<TablePlayer> player(const Json& record);
    // The same, for a record that must name its seat; none without one.
    static std::optional<TablePlayer> seatedPlayer(const Json& record);
    // The seated records of a list, each on its seat; a second record for a seat or a player is
    // left out.
    static TableSeats seated(const Json* list);
    // The watching records of a list, one per player and none that sits, at most MAX_SPECTATORS.
    static std::vector<TablePlayer> watching(const Json* list, const TableSeats& seated);
    // The same reads taking the records over rather than copying them: a record that is read
    // is moved out of its message; one that is refused stays.
    static std::optional<TablePlayer> player(Json&& record);
    static std::optional<TablePlayer> seatedPlayer(Json&& record);
    static TableSeats seated(Json&& list);
    static std::vector<TablePlayer> watching(Json&& list, const TableSeats& seated);
    // A record's seat 0-3, or -1.
    static int seatOf(const Json& record);
};

}  // namespace okey
