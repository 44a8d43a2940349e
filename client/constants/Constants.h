#pragma once

namespace okey {

// The design stage in points; lengths written for 960 x 640 are divided by the scale factor.
class Constants {
public:
    Constants() = delete;

    static constexpr int STAGE_WIDTH = 480;
    static constexpr int STAGE_HEIGHT = 320;
};

}  // namespace okey
