#pragma once
// The tiles flying over the table, in its flight layer: a throw from a seat onto a pile, a
// face-down draw from the deck to a seat and a take from a pile to a seat. One shared tween
// serves every throw and one every draw or take; each new flight first empties the layer, and a
// throw still in flight lands on its pile before the next flight starts.
#include <memory>

#include "game/Tile.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Tween;
}

namespace okey {

class Pile;

class TileFlights {
public:
    static constexpr double THROW_TIME = 0.3;
    static constexpr double DRAW_TIME = 0.5;
    static constexpr double TAKE_TIME = 0.4;

    explicit TileFlights(std::shared_ptr<platform::display::Sprite> layer) : layer_(std::move(layer)) {}
    ~TileFlights();
    TileFlights(const TileFlights&) = delete;
    TileFlights& operator=(const TileFlights&) = delete;

    // The tile flies from `from` onto the pile, scaling to the pile's top size; it answers touch
    // on landing only on the take pile in the player's take state.
    void throwTo(const TilePtr& tile, platform::display::Point from, Pile& pile);
    // Ends a running throw at once, with the tile on its pile.
    void land();
    // The pile a throw is flying to, if one is.
    const Pile* throwTarget() const { return target_; }
    void drawTo(platform::display::Point deck, platform::display::Point to);
    void takeTo(Pile& pile, platform::display::Point to);
    void stopTake();
    // Empties the layer: flights still running leave the display.
    void clear() { layer_->removeChildren(); }

private:
    static void landOn(const TilePtr& tile, Pile& pile);
    void fly(const platform::display::NodePtr& node, platform::display::Point to, double seconds, float scale);

    std::shared_ptr<platform::display::Sprite> layer_;
    std::shared_ptr<platform::display::Tween> throwTween_, takeTween_;
    TilePtr flying_;
    Pile* target_ = nullptr;
};

}  // namespace okey
