#pragma once
// The copy of the player's blacklist that sign-in delivers, and the lookup of the first
// blacklisted player at a table. Entries of every sign-in are appended, in the order received.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/BlacklistItem.h"
#include "objects/TableSeats.h"

namespace okey {

class BlacklistUtils {
public:
    static constexpr int MAX_PLAYER_IN_BLACKLIST = 5;  // the server's limit; not enforced here

    static BlacklistUtils& instance();

    // Appends one item per entry; entries without a uid are dropped.
    void init(const nlohmann::ordered_json& blacklist);

    const std::vector<BlacklistItem>& items() const { return items_; }
    // What the scan of the table last joined answered: its first blacklisted player, or none.
    const std::optional<BlacklistItem>& atTable() const { return atTable_; }
    // Scans the seated players in the order they came; an empty blacklist answers none at once.
    void scanTable(const TableSeats& seats);
    void reset() {  // for tests
        items_.clear();
        atTable_.reset();
    }

private:
    BlacklistUtils() = default;
    const BlacklistItem* itemFor(std::string_view uid) const;
    std::vector<BlacklistItem> items_;
    std::optional<BlacklistItem> atTable_;
};

}  // namespace okey
