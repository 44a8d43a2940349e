#pragma once
// A seat as the screen shows it, 0-3: 0 at the bottom, then counterclockwise (1 at the right,
// 2 at the top, 3 at the left). Made only from a checked number; Seat maps it to the server's.
#include <cstdint>
#include <optional>

namespace okey {

class ScreenSeat {
public:
    static constexpr int COUNT = 4;
    static constexpr bool valid(std::int64_t n) { return n >= 0 && n < COUNT; }
    static constexpr std::optional<ScreenSeat> of(std::int64_t n) {
        return valid(n) ? std::optional<ScreenSeat>(ScreenSeat(static_cast<int>(n))) : std::nullopt;
    }

    constexpr int value() const { return value_; }
    friend constexpr bool operator==(ScreenSeat, ScreenSeat) = default;

private:
    constexpr explicit ScreenSeat(int n) : value_(n) {}
    int value_;
};

}  // namespace okey
