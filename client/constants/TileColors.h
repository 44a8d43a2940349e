#pragma once
// Tile colours as 24-bit RGB. The same values colour the numbers and sort tiles by colour,
// which gives the order blue, black, red, yellow.
#include <cstdint>

namespace okey {

struct TileColors {
    static constexpr std::uint32_t RED = 0xD33D16;
    static constexpr std::uint32_t BLUE = 0x0066FF;
    static constexpr std::uint32_t BLACK = 0x242424;
    static constexpr std::uint32_t YELLOW = 0xFE9301;
};

}  // namespace okey
