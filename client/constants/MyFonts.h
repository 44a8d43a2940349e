#pragma once

namespace okey {

// Names under which the bitmap fonts are registered. "SourceSansPro" is the embedded vector face.
class MyFonts {
public:
    MyFonts() = delete;

    static constexpr const char* LATO_BLACK = "lato";
    static constexpr const char* LATO_LIGHT = "latolight";
    static constexpr const char* LATO_TILE = "latotile";
    static constexpr const char* SOURCE_SANS_PRO = "SourceSansPro";
};

}  // namespace okey
