#pragma once
// Draws the harness's stage on a headless 960 x 640 screen, with its TrueType text, and writes
// the picture as build/screenshots/<name>.png for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/Harness.h"

namespace okey::testsupport {

inline void writeScreenshot(platform::testing::Harness& h, const std::string& name) {
    platform::sdl::HeadlessScreen screen(960, 640);
    ASSERT_TRUE(screen.ok());
    platform::display::TextField::setTextRasterizer(screen.text());
    h.setRenderer(&screen.renderer());
    h.advanceFrames(1);
    const auto shot = h.capture();
    h.setRenderer(nullptr);
    platform::display::TextField::setTextRasterizer(nullptr);
    std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
    EXPECT_TRUE(platform::assets::savePng(shot, std::string(KESTROVA_SCREENSHOT_DIR) + "/" + name + ".png"));
}

}  // namespace okey::testsupport
