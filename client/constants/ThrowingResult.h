#pragma once
// Answers of the table view's throw check; anything but SUCCESS refuses the throw or finish.

namespace okey {

enum class ThrowingResult : int {
    SUCCESS = 0,
    TILE_NOT_TAKEN = 1,
    NOT_MY_TURN = 2,
    THROWING_TAKEN_TILE = 3,
};

}  // namespace okey
