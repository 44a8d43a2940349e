#pragma once
// The four seats of a table: each empty or holding one player, no player on two seats, and the
// order in which the players came (the order the seated list is shown in).
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "objects/Seat.h"
#include "objects/TablePlayer.h"

namespace okey {

class TableSeats {
public:
    static constexpr int COUNT = Seat::COUNT;

    // Seats the player at its pos. Refused, changing nothing, when pos is no seat, the seat is
    // taken or the uid sits already.
    bool seat(TablePlayer player);
    // Takes the player off a seat; none when the seat is empty or no seat.
    std::optional<TablePlayer> unseat(int seat);
    void clear();

    const TablePlayer* at(int seat) const;
    TablePlayer* at(int seat);
    const TablePlayer* find(std::string_view uid) const;
    TablePlayer* find(std::string_view uid);
    int count() const { return static_cast<int>(taken_); }
    bool empty() const { return taken_ == 0; }
    // The taken seats in the order their players came.
    std::span<const int> order() const { return {order_.data(), taken_}; }
    const std::array<std::optional<TablePlayer>, COUNT>& seats() const { return seats_; }

private:
    std::array<std::optional<TablePlayer>, COUNT> seats_;
    std::array<int, COUNT> order_{};  // the first taken_ of them; never more than the seats
    std::size_t taken_ = 0;
};

}  // namespace okey
