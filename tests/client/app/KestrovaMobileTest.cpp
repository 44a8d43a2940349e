/*
 * Checks the start-up decisions that KestrovaMobile makes in static functions, without creating
 * the app: asset scale from the stage size, platform from the maker text, and options from the
 * command line. parseArgs() returns either the options or an error string, and the tests tell
 * success from failure by which one the variant holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/KestrovaMobile.h"
#include "constants/Platforms.h"

namespace okey {
namespace {

TEST(KestrovaMobileTest, ScaleFactorFromTheFittedStage) {
    struct Case {
        int w, h, scale;
    };
    // 480x320 is the smallest size here that gives 2; one pixel less on either side gives 1.
    // 320x480 also gives 1, so width and height are not interchangeable.
    for (const Case c : {Case{480, 320, 2},
                         {479, 320, 1},
                         {480, 319, 1},
                         {960, 640, 2},
                         {1136, 640, 2},
                         {320, 480, 1},
                         {2048, 1536, 2}})
        EXPECT_EQ(KestrovaMobile::scaleFactorFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(KestrovaMobileTest, PlatformFromTheMakerText) {
    EXPECT_EQ(KestrovaMobile::platformFor("Apple iOS 17"), Platforms::IOS);
    EXPECT_EQ(KestrovaMobile::platformFor("Linux"), Platforms::ANDROID);
    EXPECT_EQ(KestrovaMobile::platformFor("ios"), Platforms::ANDROID);  // the text is matched exactly
}

std::variant<KestrovaMobile::Options, std::string> parse(std::vector<const char*> args) {
    // parseArgs() gets a main-style argument list, so the program name goes in front before the
    // size is taken.
    args.insert(args.begin(), "kestrova");
    return KestrovaMobile::parseArgs(static_cast<int>(args.size()), args.data());
}

TEST(KestrovaMobileTest, CommandLine) {
    auto all = parse({"--config", "my.conf", "--headless", "--exit-after", "2.5", "--screenshot", "out.png"});
    ASSERT_TRUE(std::holds_alternative<KestrovaMobile::Options>(all));
    const auto& o = std::get<KestrovaMobile::Options>(all);
    EXPECT_EQ(o.config, "my.conf");
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(*o.exitAfter, 2.5);
    EXPECT_EQ(o.screenshot, "out.png");

    // std::get throws if an error string came back, so this also proves that an empty command line
    // is accepted.
    const auto none = std::get<KestrovaMobile::Options>(parse({}));
    EXPECT_FALSE(none.headless);
    EXPECT_FALSE(none.exitAfter.has_value());

    for (auto bad : std::vector<std::vector<const char*>>{{"--config"},
                                                          {"--exit-after", "soon"},
                                                          {"--exit-after", "-1"},
                                                          {"--exit-after", "nan"},
                                                          {"--screenshot"},
                                                          {"--fullscreen"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(parse(bad))) << bad[0];
}

}  // namespace
}  // namespace okey
