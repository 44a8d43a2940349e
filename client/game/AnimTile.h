#pragma once
// A face-down tile in flight, from the deck to the seat of a player who drew.
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace okey {

class AnimTile : public platform::display::Sprite {
public:
    AnimTile();
    std::string_view kind() const override { return "AnimTile"; }

private:
    std::shared_ptr<platform::display::Image> image_;
};

}  // namespace okey
