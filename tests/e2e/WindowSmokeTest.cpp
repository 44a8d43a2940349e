// The real window, not the offscreen driver: kestrova under a virtual X server, the sign-in
// button clicked through the X server, signed in against the scripted game server, a picture
// of the last frame written, and a clean exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/assets/ImageCodec.h"
#include "support/FakeGameServer.h"
#include "support/TempDir.h"

// The test programs' own list of system libraries whose allocations live for the whole process.
extern "C" const char* __lsan_default_suppressions();

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

bool have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

int sh(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::string s;
    std::getline(in, s);
    return s;
}

TEST(WindowSmokeTest, SignsInByAClickInTheRealWindow) {
    ASSERT_TRUE(have("Xvfb") && have("xdotool")) << "scripts/setup installs xvfb and xdotool";
    const okey::testing::TempDir dir;
    okey::testsupport::FakeGameServer server;
    for (const char* k : {"aab", "aac", "aad", "aae", "aaf", "aai", "aak", "aan", "abk", "acd", "xxx", "pua", "ttt"})
        server.tolerate(k);
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}});
    server.expect("aaa").reply(Json::parse(R"({"k": "aaa", "result": 0,
        "rooms": [{"id": 1, "name": "Acemi"}], "userCount": 40, "status": {"chips": 2500, "status": 1},
        "settings": 15, "cityId": 6, "daily": {"costs": [100], "perFriend": 10, "friendCount": 0, "day": 0},
        "lv": {"1": "1.0.0", "2": "1.0.0"}, "rating": -1})"));

    // A display of this test's own.
    const std::string display = ":" + std::to_string(200 + ::getpid() % 700);
    ASSERT_EQ(sh("Xvfb " + display + " -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & echo $! > '" +
                 (dir / "xvfb.pid").string() + "'"),
              0);
    struct StopX {
        fs::path pid;
        ~StopX() { std::system(("kill $(cat '" + pid.string() + "') 2>/dev/null").c_str()); }
    } stopX{dir / "xvfb.pid"};
    // The window's drivers load system libraries that the offscreen run never touches (D-Bus, X11):
    // the app gets the same leak suppressions as the test programs.
    const fs::path suppressions = dir / "lsan.supp";
    std::ofstream(suppressions) << __lsan_default_suppressions();
    const std::string env = "DISPLAY=" + display +
                            " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" +
                            suppressions.string() + "' ";
    bool xUp = false;
    for (int i = 0; i < 100 && !xUp; ++i) {
        xUp = sh(env + "xdotool getdisplaygeometry >/dev/null 2>&1") == 0;
        if (!xUp) std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(xUp) << "the virtual X server did not start";

    const fs::path shot = dir / "window.png";
    const fs::path rc = dir / "rc";
    const std::string config = std::string(KESTROVA_SOURCE_DIR) + "/config/kestrova.example.conf";
    ASSERT_EQ(sh("cd '" + std::string(KESTROVA_BINARY_DIR) + "' && (" + env +
                 "KESTROVA_SERVER=127.0.0.1:" + std::to_string(server.port()) + " ./kestrova --config '" + config +
                 "' --exit-after 12 --screenshot '" + shot.string() + "' >'" + (dir / "out.log").string() +
                 "' 2>&1; echo $? > '" + rc.string() + "') &"),
              0);

    // The window, then the sign-in button (centred, in the lower part of the login screen),
    // clicked until the sign-in has reached the server.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!server.scriptDone() && std::chrono::steady_clock::now() < deadline) {
        sh(env +
           "xdotool search --name '^Kestrova$' windowactivate --sync mousemove --window %1 480 532 click 1 "
           ">/dev/null 2>&1");
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_TRUE(server.scriptDone()) << "the click in the window did not sign in";

    for (int i = 0; i < 300 && !fs::exists(rc); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(rc)) << "kestrova did not exit";
    EXPECT_EQ(readFile(rc), "0") << readFile(dir / "out.log");
    auto picture = platform::assets::decodeImageFile(shot.string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 960);
    EXPECT_EQ(picture->height, 640);
    fs::create_directories(KESTROVA_SCREENSHOT_DIR);
    fs::copy_file(shot, fs::path(KESTROVA_SCREENSHOT_DIR) / "window_signed_in.png",
                  fs::copy_options::overwrite_existing);
    const auto sent = server.receivedMessages();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0]["k"], "oaa");
    EXPECT_EQ(sent[1]["k"], "aaa");
}

}  // namespace
