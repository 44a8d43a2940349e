#pragma once
// The tile size published at start-up, in stage units.

namespace okey {

class TileHelper {
public:
    static inline float WIDTH = 72;
    static inline float HEIGHT = 90;
    static inline float WIDTH_DIV_2 = 36;
    static inline float HEIGHT_DIV_2 = 45;

    static void init();  // at the app's scale factor
};

}  // namespace okey
