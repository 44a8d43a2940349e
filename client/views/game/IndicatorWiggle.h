#pragma once
// The indicator shown by a player: a copy of the indicator tile, beside it in the middle, turns
// from -15 to +15 degrees about its centre and back, four times in 2 s, then leaves.
#include <memory>

#include "game/Tile.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Tween;
}

namespace okey {

class IndicatorWiggle {
public:
    static constexpr double TIME = 0.5;  // one turn
    static constexpr int REPEATS = 4;

    // `holder` stands at the centre of the place the copy turns in.
    explicit IndicatorWiggle(std::shared_ptr<platform::display::Sprite> holder) : holder_(std::move(holder)) {}
    ~IndicatorWiggle();
    IndicatorWiggle(const IndicatorWiggle&) = delete;
    IndicatorWiggle& operator=(const IndicatorWiggle&) = delete;

    void play(const Tile& indicator);
    void clear() { holder_->removeChildren(); }

private:
    std::shared_ptr<platform::display::Sprite> holder_;
    std::shared_ptr<Tile> copy_;  // made once, given each hand's indicator
    std::shared_ptr<platform::display::Tween> tween_;
};

}  // namespace okey
