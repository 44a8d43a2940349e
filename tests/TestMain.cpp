// The one main of every test program: headless SDL drivers unless the caller chose others, the
// desktop socket for the client as the app's own main sets it, and the leak suppressions for allocations that system
// libraries keep for the whole process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "net/ConnectionManager.h"
#include "platform/services/LinuxTcpSocket.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:libfontconfig\n"
           "leak:libfreetype\n"
           "leak:libharfbuzz\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libasound\n"
           "leak:libpulse\n"
           "leak:libgallium\n"
           "leak:libGLX\n"
           "leak:libEGL\n"
           "leak:libdrm\n"
           "leak:libcurl\n";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    okey::ConnectionManager::setPlatformSocketFactory([](platform::services::ServiceLoop& loop) {
        return std::make_unique<platform::services::LinuxTcpSocket>(loop);
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
