#pragma once
// The swirl shown over a rack tile held still: the tile turns over, the swirl rises and fades in,
// spins twice, sinks and fades out. One node of the table view, hidden while not in use, with
// one tween reused for every showing.
#include <memory>

#include "game/Tile.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace okey {

class TileRotater : public platform::display::Sprite {
public:
    static constexpr double RISE_TIME = 0.3, SPIN_TIME = 0.4, SINK_TIME = 0.3;
    static constexpr float DESIGN_RISE = 60, DESIGN_OFFSET_X = 36, DESIGN_OFFSET_Y = 20;

    TileRotater();

    // The tile lies in the drag layer.
    void show(const TilePtr& tile);
    const std::weak_ptr<Tile>& tile() const { return tile_; }

    std::string_view kind() const override { return "TileRotater"; }

private:
    void run(double seconds, const std::function<void(platform::display::Tween&)>& props, std::function<void()> then);

    std::shared_ptr<platform::display::Image> image_;
    std::shared_ptr<platform::display::Tween> tween_;
    std::weak_ptr<Tile> tile_;
};

}  // namespace okey
