#pragma once

namespace okey {

// Drawn in index order: the footer lowest, the non-closing layer on top.
class ViewLayers {
public:
    ViewLayers() = delete;

    static constexpr int FOOTER = 0;
    static constexpr int PAGE = 1;
    static constexpr int POPUP = 2;
    static constexpr int NON_CLOSING = 3;
    static constexpr int COUNT = 4;
};

}  // namespace okey
