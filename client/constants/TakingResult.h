#pragma once
// Answers of the table view's take check; anything but SUCCESS refuses the take.

namespace okey {

enum class TakingResult : int {
    SUCCESS = 0,
    ALREADY_TAKEN = 1,
    NOT_YOUR_TURN = 2,
    INVALID_COUNT = 3,
};

}  // namespace okey
