#pragma once
// Draws the harness's stage on a headless screen of the tests' screen size (960 x 640 unless
// KESTROVA_SCREEN_SIZE says otherwise), with its TrueType text, and writes the picture as
// <name>.png in the screenshots folder (see ScreenSettings.h) for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/ImageCodec.h"
#include "platform/display/TextField.h"
#include "platform/sdl/HeadlessScreen.h"
#include "platform/testing/Harness.h"
#include "support/ScreenSettings.h"

namespace okey::testsupport {

inline void writeScreenshot(platform::testing::Harness& h, const std::string& name) {
    const auto size = screenSize();
    platform::sdl::HeadlessScreen screen(size.width, size.height);
    ASSERT_TRUE(screen.ok());
    platform::display::TextField::setTextRasterizer(screen.text());
    h.setRenderer(&screen.renderer());
    h.advanceFrames(1);
    const auto shot = h.capture();
    h.setRenderer(nullptr);
    platform::display::TextField::setTextRasterizer(nullptr);
    EXPECT_TRUE(platform::assets::savePng(shot, screenshotPath(name)));
}

}  // namespace okey::testsupport
