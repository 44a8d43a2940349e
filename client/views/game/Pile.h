#pragma once
// One discard pile of the table: its tiles bottom to top in child order, in the place of a
// full-size tile at the pile's origin. Only the top tile and the one beneath it show; the top one
// is drawn at 0.8 of its size in the middle of that place, and only the top of the take pile
// (pile 0) ever answers touch, while the player may take.
#include <span>
#include <vector>

#include "game/IPile.h"
#include "game/Tile.h"
#include "platform/display/Sprite.h"
#include "utils/log/RLogger.h"

namespace okey {

class Pile : public platform::display::Sprite, public IPile {
public:
    static constexpr float TOP_SCALE = 0.8f;

    explicit Pile(int pos = 0) : pos_(pos) {}

    // Where the top tile lies inside the pile, and in the pile's parent: flights end there.
    static platform::display::Point topOffset();
    platform::display::Point topPlace() const;

    int pos() const { return pos_; }
    void setPos(int pos) { pos_ = pos; }

    void clear() override;
    TilePtr getTopmost() const;
    void tileThrown(const TilePtr& tile);
    // Rebuilds the pile from ids, bottom first; ids outside 0-105 are left out.
    void restorePile(std::span<const int> tileIds);
    TilePtr popTile();
    void removeTile(const TilePtr& tile);
    int count() const { return numChildren(); }

    std::string_view kind() const override { return "Pile"; }

private:
    static inline const RLogger logger{"Pile"};
    int pos_;
};

using PilePtr = std::shared_ptr<Pile>;

}  // namespace okey
