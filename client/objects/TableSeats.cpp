/*
 * Keeps seats in an array indexed by seat number, beside a list of the taken seats in order of
 * arrival. Seating, unseating and clearing change both together, so the first taken_ entries of
 * order_ name exactly the filled seats.
 */
#include "objects/TableSeats.h"

#include <algorithm>
#include <utility>

#include "objects/Seat.h"

namespace okey {

bool TableSeats::seat(TablePlayer player) {
    const int s = player.pos;
    // The range check must come first, as it guards the index after it.
    if (!Seat::valid(s) || seats_[static_cast<std::size_t>(s)] || find(player.uid)) return false;
    seats_[static_cast<std::size_t>(s)] = std::move(player);
    order_[taken_++] = s;
    return true;
}

std::optional<TablePlayer> TableSeats::unseat(int seat) {
    if (!Seat::valid(seat) || !seats_[static_cast<std::size_t>(seat)]) return std::nullopt;
    // Exchanging with nullopt empties the seat; a plain move would leave it holding a moved-from
    // player.
    std::optional<TablePlayer> out = std::exchange(seats_[static_cast<std::size_t>(seat)], std::nullopt);
    const auto end = order_.begin() + static_cast<std::ptrdiff_t>(taken_);
    // Closes the gap and keeps arrival order: 2, 0, 3 without seat 0 becomes 2, 3.
    std::shift_left(std::ranges::find(order_.begin(), end, seat), end, 1);
    --taken_;
    return out;
}

void TableSeats::clear() {
    seats_ = {};
    taken_ = 0;
}

const TablePlayer* TableSeats::at(int seat) const {
    if (!Seat::valid(seat)) return nullptr;
    const auto& s = seats_[static_cast<std::size_t>(seat)];
    return s ? &*s : nullptr;
}

TablePlayer* TableSeats::at(int seat) { return const_cast<TablePlayer*>(std::as_const(*this).at(seat)); }

const TablePlayer* TableSeats::find(std::string_view uid) const {
    for (const auto& s : seats_)
        if (s && s->uid == uid) return &*s;
    return nullptr;
}

TablePlayer* TableSeats::find(std::string_view uid) { return const_cast<TablePlayer*>(std::as_const(*this).find(uid)); }

}  // namespace okey
