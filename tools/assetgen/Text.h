#pragma once
// TrueType text drawn into canvases (white glyphs from SDL_ttf, tinted on the way in).
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "Canvas.h"

// Kept out of the header so the drawing files compile without the SDL headers.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;  // NOLINT: the library's own spelling

namespace assetgen {

enum class Face { Black, Bold, Regular, Light };

// Opening and closing faces touch the font library's shared state: one at a time. Each
// drawing thread keeps its own Fonts, so a face is never used by two threads.
std::mutex& fontLibraryMutex();

struct FontCloser {
    void operator()(TTF_Font* f) const;
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

class Fonts {
public:
    explicit Fonts(std::string dir) : dir_(std::move(dir)) {}
    // A font of the given cut at a pixel size; cached for the run. Throws if the file is missing.
    TTF_Font* get(Face face, int px);
    std::string path(Face face) const;

private:
    std::string dir_;
    std::map<std::pair<Face, int>, FontPtr> cache_;
};

enum class Align { Left, Center, Right };

struct TextStyle {
    Face face = Face::Black;
    float size = 28;  // design units (pixel height of the font at 2x)
    Color color = rgb(0xFFFFFF);
    Align align = Align::Center;
    float maxWidth = 0;  // shrinks the size until the text fits; 0 = no limit
    Color shadow{};      // drawn 2 du below when its alpha is above zero
};

// Draws one line whose ink is centred vertically on cy; x is the left, centre or right edge
// by align. Returns the drawn ink width in design units.
float drawText(Canvas& c, Fonts& fonts, const std::string& utf8, float x, float cy, const TextStyle& style);

}  // namespace assetgen
