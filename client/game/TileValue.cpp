/*
 * Works out a tile's colour, number and sort keys from its id. Numbered tiles need arithmetic
 * alone: id 70 has face 18, colour index 1 and number 6. Fake okeys borrow the okey's face from
 * GameVars, so their results change with the hand's indicator.
 */
#include "game/TileValue.h"

#include "constants/TileColors.h"
#include "game/GameVars.h"

namespace okey {

std::uint32_t TileValue::colorOfFace(int face) {
    static constexpr std::uint32_t colors[4] = {TileColors::RED, TileColors::BLUE, TileColors::BLACK,
                                                TileColors::YELLOW};
    if (face < 0 || face > 51) return 0;
    return colors[colorIndex(face)];
}

TileValue TileValue::of(int id) {
    if (id < 0) return {id, 0, 0};
    if (isNumbered(id)) {
        const int f = face(id);
        return {id, colorOfFace(f), f % 13 + 1};
    }
    const int okeyFace = GameVars::okeyFace();
    if (okeyFace < 0) return {id, 0, 0};  // no indicator yet
    return {id, colorOfFace(okeyFace), okeyFace % 13 + 1};
}

int TileValue::faceKey(int id) {
    if (isNumbered(id)) return face(id);
    if (isFakeOkey(id)) {
        const int okeyFace = GameVars::okeyFace();
        // With no indicator yet the key is 52, one past the last real face.
        return okeyFace < 0 ? 52 : okeyFace;
    }
    return -1;
}

int TileValue::numberKey(int id) {
    if (isNumbered(id)) return id % 13 + 1;
    if (isFakeOkey(id)) {
        const int okeyFace = GameVars::okeyFace();
        return okeyFace < 0 ? 0 : okeyFace % 13 + 1;
    }
    return 0;
}

}  // namespace okey
