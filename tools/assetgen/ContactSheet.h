#pragma once
// One picture of every 2x texture with its name, and tiles composed as the table shows them.
#include <string>
#include <vector>

#include "Canvas.h"
#include "Text.h"

namespace assetgen {

struct Drawn {
    std::string name;
    const Canvas* canvas;
};

void writeContactSheet(const std::string& path, Fonts& fonts, const std::vector<Drawn>& items);

}  // namespace assetgen
