#pragma once
// The bytes of a PNG file of one colour, as a web service would answer a picture request.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/ImageCodec.h"
#include "support/TempDir.h"

namespace okey::testsupport {

inline std::string pngBytes(int width, int height, std::uint8_t value = 200) {
    platform::display::Bitmap b(width, height);
    for (auto& v : b.rgba) v = value;
    const okey::testing::TempDir dir;
    const auto path = dir / "picture.png";
    EXPECT_TRUE(platform::assets::savePng(b, path.string()));
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace okey::testsupport
