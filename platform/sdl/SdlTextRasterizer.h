#pragma once
// TrueType text through SDL_ttf. The app's family names map onto the Lato cuts, which carry
// every Turkish letter; an unknown family falls back to Lato Regular.
#include <map>
#include <string>
#include <utility>

#include "platform/display/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name

namespace platform::sdl {

class SdlTextRasterizer final : public display::TextRasterizer {
public:
    static constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/lato";

    explicit SdlTextRasterizer(std::string fontDir = kDefaultFontDir);
    ~SdlTextRasterizer() override;
    SdlTextRasterizer(const SdlTextRasterizer&) = delete;
    SdlTextRasterizer& operator=(const SdlTextRasterizer&) = delete;

    float measure(const display::TextStyle& style, const std::string& utf8) override;
    float lineHeight(const display::TextStyle& style) override;
    display::Bitmap render(const display::TextStyle& style, const std::string& utf8) override;

    // The font file a style is drawn with (a Lato cut's file name).
    static std::string fileFor(const display::TextStyle& style);

private:
    TTF_Font* font(const display::TextStyle& style);

    std::string dir_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> failed_;  // files already reported missing
};

}  // namespace platform::sdl
