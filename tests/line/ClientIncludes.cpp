// Compiled as a client file: the control builds, each probe must not (the tests of the platform
// line build each probe and expect the include to fail).
#if defined(PROBE_SDL)
#include <SDL.h>
#elif defined(PROBE_SDL_FOLDER)
#include <SDL2/SDL.h>
#elif defined(PROBE_ASIO)
#include <asio.hpp>
#elif defined(PROBE_ASIO_PART)
#include <asio/ip/tcp.hpp>
#elif defined(PROBE_DESKTOP_SOCKET)
#include "platform/services/LinuxTcpSocket.h"
#elif defined(PROBE_SDL_BACK_END)
#include "platform/sdl/SdlApp.h"
#elif defined(PROBE_TEST_DOUBLE)
#include "platform/testing/FakeTcpSocket.h"
#else
#include <nlohmann/json.hpp>

#include "net/ConnectionManager.h"
#include "platform/display/Node.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/TcpSocket.h"
#include "utils/TextUtils.h"
#endif

namespace okey::line_probe {
int probe() { return 0; }
}  // namespace okey::line_probe
