// The real window, not the offscreen driver: kestrova under a virtual X server, the sign-in
// button clicked through the X server, signed in against the scripted game server, a picture
// of the last frame written, and a clean exit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/assets/ImageCodec.h"
#include "support/FakeGameServer.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

// The test programs' own list of system libraries whose allocations live for the whole process.
extern "C" const char* __lsan_default_suppressions();

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::string s;
    std::getline(in, s);
    return s;
}

TEST(WindowSmokeTest, SignsInByAClickInTheRealWindow) {
    if (!okey::testsupport::VirtualDisplay::toolsPresent()) GTEST_SKIP() << "scripts/setup installs xvfb and xdotool";
    const okey::testing::TempDir dir;
    okey::testsupport::FakeGameServer server;
    for (const char* k : {"aab", "aac", "aad", "aae", "aaf", "aai", "aak", "aan", "abk", "acd", "xxx", "pua", "ttt"})
        server.tolerate(k);
    server.expect("oaa").reply({{"k", "oaa"}, {"result", 0}});
    server.expect("aaa").reply(Json::parse(R"({"k": "aaa", "result": 0,
        "rooms": [{"id": 1, "name": "Acemi"}], "userCount": 40, "status": {"chips": 2500, "status": 1},
        "settings": 15, "cityId": 6, "daily": {"costs": [100], "perFriend": 10, "friendCount": 0, "day": 0},
        "lv": {"1": "1.0.0", "2": "1.0.0"}, "rating": -1})"));
    // The room list asks for the rooms at once.
    server.expect("aai").reply(Json::parse(R"({"k": "aai", "result": 0, "userCount": 40, "rooms": [
        {"id": 1, "name": "Acemi", "users": 10, "minchips": 1000, "mincost": 100, "maxcost": 5000},
        {"id": 2, "name": "Usta", "users": 4, "minchips": 100000, "mincost": 10000, "maxcost": 90000}]})"));

    // A display of this test's own; the app gets the test programs' leak suppressions, as its
    // window drivers load system libraries that the offscreen run never touches.
    okey::testsupport::VirtualDisplay x(dir.path(), __lsan_default_suppressions());
    ASSERT_TRUE(x.up()) << "the virtual X server did not start";

    const fs::path shot = dir / "window.png";
    const fs::path rc = dir / "rc";
    const std::string config = std::string(KESTROVA_SOURCE_DIR) + "/config/kestrova.example.conf";
    ASSERT_EQ(x.run("cd '" + std::string(KESTROVA_BINARY_DIR) +
                    "' && (KESTROVA_SERVER=127.0.0.1:" + std::to_string(server.port()) + " ./kestrova --config '" +
                    config + "' --exit-after 12 --screenshot '" + shot.string() + "' >'" + (dir / "out.log").string() +
                    "' 2>&1; echo $? > '" + rc.string() + "') &"),
              0);
    ASSERT_TRUE(x.findWindow("Kestrova")) << "no window\n" << readFile(dir / "out.log");

    // The sign-in button (centred, in the lower part of the login screen), clicked until the
    // sign-in has reached the server; then the room list fills.
    const auto signedIn = [&] {
        for (const auto& m : server.receivedMessages())
            if (m.value("k", "") == "aaa") return true;
        return false;
    };
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!signedIn() && std::chrono::steady_clock::now() < deadline) {
        x.click(480, 532);
        std::this_thread::sleep_for(500ms);
    }
    ASSERT_TRUE(signedIn()) << "the click in the window did not sign in";
    deadline = std::chrono::steady_clock::now() + 10s;
    while (!server.scriptDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(server.scriptDone()) << "the room list asked for no rooms";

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
