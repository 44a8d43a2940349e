#pragma once
// AngelCode BMFont (XML) pages drawn from the Lato cuts: white glyphs, tinted by the runtime.
#include <string>
#include <vector>

#include "Text.h"

namespace assetgen {

struct BitmapFontSpec {
    std::string name;  // file stem and the name the runtime registers
    std::string faceName;
    Face face;
    int size;  // native pixel size of the 2x set; the 1x set is half
};

// Every code point the app's texts need: ASCII, Latin-1, the Turkish letters and a few symbols.
std::vector<char32_t> glyphSet();

// Writes <dir>/<name>.fnt and <dir>/<name>.png at the given pixel size.
void writeBitmapFont(const std::string& dir, Fonts& fonts, const BitmapFontSpec& spec, int px);

}  // namespace assetgen
