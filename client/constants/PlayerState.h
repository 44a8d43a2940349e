#pragma once
// The local player's turn state.

namespace okey {

enum class PlayerState : unsigned {
    NOT_MY_TURN = 0,     // another seat plays, or the player has thrown
    CAN_TAKE = 1,        // must take from the deck or the take pile
    TRYING_TO_TAKE = 2,  // kept for the code table; nothing sets it
    CAN_THROW = 3,       // holds 15 tiles: throw or finish
    WAITING_THROW = 4,   // throw sent, not answered yet
};

}  // namespace okey
