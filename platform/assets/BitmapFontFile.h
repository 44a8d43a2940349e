#pragma once
// Reads an AngelCode BMFont XML file (.fnt) with its glyph page pictures into a BitmapFont.
// Reading is two halves so the slow one can run on a worker: readBitmapFontPages reads, checks
// and decodes (no log, no texture); makeBitmapFont makes the textures and the font on the
// thread that owns the display, and logs what went wrong.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"

namespace platform::assets {

class ImageDecoder;

struct BitmapFontFile {
    std::vector<std::filesystem::path> pages;  // the page pictures it names, found or not
    display::BitmapFontPtr font;               // nullptr when the file or a page is unusable (logged)
};

// The decoded half: the text, the page pictures, or the one line saying what is wrong.
struct BitmapFontPages {
    std::filesystem::path file;
    std::string xml;
    std::vector<std::filesystem::path> pages;
    std::vector<display::Bitmap> pixels;  // one per page when nothing is wrong
    std::string error;                    // empty when nothing is wrong
};

// Safe on any thread. `onPages` hears the page paths as soon as they are known (before they
// are decoded), so a loader can skip those pictures elsewhere.
BitmapFontPages readBitmapFontPages(const std::filesystem::path& file, const ImageDecoder& decoder,
                                    const std::function<void(const std::vector<std::filesystem::path>&)>& onPages = {});
// On the display's thread: the glyph pages as textures of scale 1 (text fields size glyphs from
// the font's own metrics) and the font, or the logged error.
BitmapFontFile makeBitmapFont(BitmapFontPages&& read);
// Both at once.
BitmapFontFile readBitmapFontFile(const std::filesystem::path& file, const ImageDecoder& decoder);

// The whole file as text; false when it cannot be read.
bool readTextFile(const std::filesystem::path& file, std::string& out);

}  // namespace platform::assets
