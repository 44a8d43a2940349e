#pragma once
// Direction of the drop's slot search: the search tries column - k * direction first,
// so LEFT (+1) looks left first. Note the signs are the opposite of PutPositions.

namespace okey {

struct IstakaDirections {
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = -1;
};

}  // namespace okey
