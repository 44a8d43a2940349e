#pragma once
// How a control draws a text: family, size in stage units, colour, weight, alignment.
#include <cstdint>
#include <string>

namespace platform::ui {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "SourceSansPro";
    float size = 16;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Center;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace platform::ui
