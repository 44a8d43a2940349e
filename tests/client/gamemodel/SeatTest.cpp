// Seats are made only from numbers 0-3, and the one server → screen map counts from the
// viewpoint seat counterclockwise, and back.
#include <gtest/gtest.h>

#include <climits>

#include "objects/Seat.h"

namespace okey {
namespace {

TEST(SeatTest, OnlyNumbersZeroToThreeAreSeats) {
    for (std::int64_t n : {-1LL, 4LL, 7LL, -4LL, static_cast<long long>(INT_MAX) + 1, LLONG_MIN}) {
        EXPECT_FALSE(Seat::of(n)) << n;
        EXPECT_FALSE(ScreenSeat::of(n)) << n;
        EXPECT_EQ(screenSeatOf(n, 0), -1) << n;
    }
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(Seat::of(n)->value(), n);
        EXPECT_EQ(ScreenSeat::of(n)->value(), n);
    }
}

TEST(SeatTest, TheScreenCountsFromTheViewpointAndMapsBack) {
    // Screen seat of server seats 0-3, by viewpoint; no viewpoint (watching a table with no
    // owner) reads as seat 0.
    struct Case {
        std::int64_t viewpoint;
        std::array<int, 4> screen;
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3}}, {1, {3, 0, 1, 2}},  {2, {2, 3, 0, 1}},
        {3, {1, 2, 3, 0}}, {-1, {0, 1, 2, 3}}, {9, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE("viewpoint " + std::to_string(c.viewpoint) + ", seat " + std::to_string(seat));
            EXPECT_EQ(screenSeatOf(seat, c.viewpoint), c.screen[seat]);
            const Seat viewpoint = Seat::viewpointOr0(c.viewpoint);
            EXPECT_EQ(Seat::fromScreen(Seat::of(seat)->toScreen(viewpoint), viewpoint), *Seat::of(seat));
        }
    }
}

}  // namespace
}  // namespace okey
