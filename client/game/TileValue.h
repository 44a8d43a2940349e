#pragma once
// What a tile id means: colour, number, okey status and the three sort orders.
// Ids 0-103 are two copies of 52 faces, 104 and 105 the fake okeys, -1 a blank tile.
// Fake okeys and okey tests read the hand's indicator from GameVars.
#include <cstdint>

namespace okey {

struct TileValue {
    int id = -1;
    std::uint32_t color = 0;
    int number = 0;

    static constexpr int BLANK = -1;
    static constexpr int FAKE_OKEY_1 = 104;
    static constexpr int FAKE_OKEY_2 = 105;

    static constexpr int COUNT = 106;  // the whole set: ids 0-105
    // Any id a tile of the set can have; what the server sends is checked against this.
    static constexpr bool isTileId(std::int64_t id) { return id >= 0 && id < COUNT; }
    static constexpr bool isNumbered(int id) { return id >= 0 && id <= 103; }
    static constexpr bool isFakeOkey(int id) { return id > 103; }
    static constexpr int face(int id) { return id % 52; }            // numbered ids only
    static constexpr int colorIndex(int face) { return face / 13; }  // red, blue, black, yellow
    static std::uint32_t colorOfFace(int face);

    // The okey's face for an indicator id 0-103: the next number in its colour, 13 then 1.
    static constexpr int okeyFaceFor(int indicatorId) {
        return (indicatorId % 13 == 12 ? indicatorId - 12 : indicatorId + 1) % 52;
    }

    // Values of an id under the current indicator (a fake okey takes the okey's values).
    static TileValue of(int id);
    static std::uint32_t colorFromId(int id) { return of(id).color; }

    // Sort keys. A fake okey counts as the okey's face and number.
    static int faceKey(int id);
    static int numberKey(int id);
    // Colour-then-number: colour value, then number.
    static bool colorThenNumberLess(const TileValue& a, const TileValue& b) {
        return a.color != b.color ? a.color < b.color : a.number < b.number;
    }

    friend bool operator==(const TileValue&, const TileValue&) = default;
};

}  // namespace okey
