/*
 * Runs the built program as a separate process and judges it by its exit status and by the picture
 * it leaves behind. Both tests go through run(), which hands a command line to the shell and
 * discards the program's output. A failure therefore shows only as a number: 0 for a good run, 1
 * for a start-up error, 2 for a bad flag.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/assets/ImageCodec.h"
#include "support/ScreenSettings.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

int run(const std::string& args) {
    // The secret is taken out of the environment so that only the config file can supply it. The
    // arguments reach the shell as they are, so callers quote their paths.
    const std::string cmd = std::string("cd '") + KESTROVA_BINARY_DIR + "' && env -u KESTROVA_APP_SECRET ./kestrova " +
                            args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole app headless: settings, assets, splash, background, and a picture at exit. The app
// draws at its own window size, which the picture's name carries.
TEST(StartupE2ETest, HeadlessRunWritesTheLastFrame) {
    const fs::path shot = okey::testsupport::screenshotPath("startup_960x640");
    // A picture left by an earlier run would otherwise pass for this one's.
    fs::remove(shot);
    const std::string config = std::string(KESTROVA_SOURCE_DIR) + "/config/kestrova.example.conf";
    ASSERT_EQ(run("--config '" + config + "' --headless --exit-after 1 --screenshot '" + shot.string() + "'"), 0);
    auto picture = platform::assets::decodeImageFile(shot.string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 640);
    // The default background, not black bands or an empty frame.
    const auto* centre = picture->pixel(480, 320);
    EXPECT_GT(centre[1] + centre[2], 40);
}

TEST(StartupE2ETest, MissingSecretOrAssetsAreStartUpErrors) {
    const okey::testing::TempDir dir;
    const fs::path conf = dir / "nosecret.conf";
    {
        std::FILE* f = std::fopen(conf.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("server = 127.0.0.1:12044\n", f);
        std::fclose(f);
    }
    EXPECT_EQ(run("--config '" + conf.string() + "' --headless --exit-after 0"), 1);
    EXPECT_EQ(run("--no-such-flag"), 2);
    {
        std::FILE* f = std::fopen(conf.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // The file is rewritten with a secret, so the missing asset folder is the only reason left
        // for exit status 1.
        std::fputs(
            "server = 127.0.0.1:12044\napp_secret = 0123456789abcdef0123456789abcdef\n"
            "asset_dir = /nonexistent/assets\n",
            f);
        std::fclose(f);
    }
    EXPECT_EQ(run("--config '" + conf.string() + "' --headless --exit-after 0"), 1);
    fs::remove(conf);
}

}  // namespace
