#pragma once
// Writing pictures and atlases to disk.
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

// Writes straight RGBA8 pixels as PNG (SDL_image, fixed settings: same bytes every run).
void writePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba);
void writePng(const std::string& path, const Canvas& c);
void writeJpeg(const std::string& path, const Canvas& c, int quality);

struct Placed {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// Shelf packing, tallest first, ties by name: the layout depends only on the sizes and names.
// Returns the placements and the page size.
std::vector<Placed> pack(std::vector<Placed> items, int maxWidth, int padding, int& pageW, int& pageH);

// Packs the canvases into <dir>/<atlas>.png and its <atlas>.xml descriptor.
void writeAtlas(const std::string& dir, const std::string& atlas, const std::vector<std::string>& names,
                const std::vector<Canvas>& canvases, int maxWidth);

}  // namespace assetgen
