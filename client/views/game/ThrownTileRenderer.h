#pragma once
// One cell of the thrown-tiles row: the tile of its id at half size. Every id 0-105 is drawn,
// 0 included; anything else leaves the cell empty. Neither the cell nor its tile answers
// touches, so a finger on the row scrolls it.
#include <memory>

#include "game/Tile.h"
#include "platform/ui/ItemRenderer.h"

namespace okey {

class ThrownTileRenderer : public platform::ui::ItemRenderer<int> {
public:
    static constexpr float SCALE = 0.5f;

    ThrownTileRenderer();

    // The tile on show; nullptr for an empty cell.
    Tile* tile() const { return tile_.get(); }
    std::string_view kind() const override { return "ThrownTileRenderer"; }

protected:
    void commitData() override;

private:
    TilePtr tile_;
};

}  // namespace okey
