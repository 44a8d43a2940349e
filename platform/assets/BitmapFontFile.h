#pragma once
// Reads an AngelCode BMFont XML file (.fnt) with its glyph page pictures into a BitmapFont.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"

namespace platform::assets {

struct BitmapFontFile {
    std::vector<std::filesystem::path> pages;  // the page pictures it names, found or not
    display::BitmapFontPtr font;               // nullptr when the file or a page is unusable (logged)
};

// Glyph pages get texture scale 1: text fields size glyphs from the font's own metrics.
BitmapFontFile readBitmapFontFile(const std::filesystem::path& file);

// The whole file as text; false when it cannot be read.
bool readTextFile(const std::filesystem::path& file, std::string& out);

}  // namespace platform::assets
