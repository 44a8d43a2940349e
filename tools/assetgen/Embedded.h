#pragma once
// Pictures the program carries inside itself rather than in the asset folders: the splash
// (JPEG, small and large) and the start-up progress circle (PNG, small and large).
#include <string>

#include "Text.h"

namespace assetgen {

void writeEmbedded(const std::string& dir, Fonts& fonts);

}  // namespace assetgen
