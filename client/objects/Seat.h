#pragma once
// A server seat at a table, 0-3, made only from a checked number. The one map between server
// seats and screen seats lives here: the screen counts from the viewpoint seat (the player's
// own, the owner's while watching), which shows at the bottom.
#include <cstdint>
#include <optional>

#include "objects/ScreenSeat.h"

namespace okey {

class Seat {
public:
    static constexpr int COUNT = 4;
    static constexpr bool valid(std::int64_t n) { return n >= 0 && n < COUNT; }
    static constexpr std::optional<Seat> of(std::int64_t n) {
        return valid(n) ? std::optional<Seat>(Seat(static_cast<int>(n))) : std::nullopt;
    }
    // The viewpoint of a table seen from a seat that may be none (-1 or out of range): seat 0.
    static constexpr Seat viewpointOr0(std::int64_t n) { return of(n).value_or(Seat(0)); }

    constexpr int value() const { return value_; }
    friend constexpr bool operator==(Seat, Seat) = default;

    constexpr ScreenSeat toScreen(Seat viewpoint) const {
        return *ScreenSeat::of(((value_ - viewpoint.value_) % COUNT + COUNT) % COUNT);
    }
    static constexpr Seat fromScreen(ScreenSeat screen, Seat viewpoint) {
        return Seat((screen.value() + viewpoint.value_) % COUNT);
    }

private:
    constexpr explicit Seat(int n) : value_(n) {}
    int value_;
};

// -1 for a number that is no seat, else the screen seat's number: for callers that keep plain ints.
constexpr int screenSeatOf(std::int64_t seat, std::int64_t viewpoint) {
    const auto s = Seat::of(seat);
    return s ? s->toScreen(Seat::viewpointOr0(viewpoint)).value() : -1;
}

}  // namespace okey
