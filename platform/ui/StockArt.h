#pragma once
// The stock theme's pictures, drawn at run time so the kit needs no asset files: rounded boxes,
// discs and marks, anti-aliased, at the screen's pixel density.
#include "platform/display/Geometry.h"
#include "platform/display/Texture.h"

namespace platform::ui::art {

struct Box {
    float width = 24, height = 24;  // stage units
    float radius = 6;
    display::Color fill = display::Color::rgb(0xFFFFFF);
    display::Color border = display::Color::rgb(0x000000, 0);
    float borderWidth = 0;
};

// A rounded box; `pixelsPerUnit` sets the texture's resolution.
display::TexturePtr box(const Box& b, float pixelsPerUnit);
// A box with a tick drawn in `mark`.
display::TexturePtr checkedBox(const Box& b, display::Color mark, float pixelsPerUnit);
// A disc (a box whose radius is half its size) with an inner dot of `dot` at `dotRatio` of it.
display::TexturePtr dottedDisc(const Box& b, display::Color dot, float dotRatio, float pixelsPerUnit);

}  // namespace platform::ui::art
