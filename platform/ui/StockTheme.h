#pragma once
// The kit's own theme: a light, flat look drawn at run time. It styles every control that no
// named style claims: plain buttons, toggles, check boxes, radios, switches, sliders, inputs,
// scrolling text, lists with their scroll bars, and the picker's button and 60-unit rows.
// An app theme derives from it and registers its named styles after it.
#include <string>

#include "platform/display/Texture.h"
#include "platform/ui/Theme.h"
#include "platform/ui/TextFormat.h"

namespace platform::ui {

class StockTheme : public Theme {
public:
    struct Options {
        // Stock sizes are given for a 960 x 640 design; they are divided by this factor to get
        // stage units when scaling to density (2 puts the design on a 480 x 320 stage).
        float designScale = 2;
        bool scaleToDensity = true;
        // Texture pixels per stage unit for the drawn pictures.
        float pixelsPerUnit = 2;
        std::string font = "SourceSansPro";
    };

    StockTheme();
    explicit StockTheme(Options options);
    ~StockTheme() override;

    // A design length in stage units.
    float unit(float designLength) const { return designLength / scale_; }
    const Options& options() const { return options_; }

    // The palette, for app themes that want to match it.
    static constexpr std::uint32_t Accent = 0x2F80ED;
    static constexpr std::uint32_t AccentDark = 0x1F66C9;
    static constexpr std::uint32_t AccentLight = 0x5B9DF2;
    static constexpr std::uint32_t Ink = 0x1F2933;
    static constexpr std::uint32_t Muted = 0x7B8794;
    static constexpr std::uint32_t Line = 0xC5CED8;
    static constexpr std::uint32_t Surface = 0xFFFFFF;
    static constexpr std::uint32_t Disabled = 0xCBD2D9;

    TextFormat format(float designSize, std::uint32_t color, bool bold = false,
                      TextAlign align = TextAlign::Center) const;

private:
    void registerStock();
    Options options_;
    float scale_;
    struct Art;
    std::unique_ptr<Art> art_;
};

}  // namespace platform::ui
