#pragma once
// The one reset of everything the process keeps between one app and the next: the singletons
// of utils/, the static holders (UserInfo, GameVars, GameLayers, ...), the root's shared
// textures and the installed themes. A real run never needs it; every test fixture and
// benchmark calls it so that no run leans on what an earlier one left behind.
namespace platform::mvc {
class Injector;
}

namespace okey {

void resetProcessState();

// The platform services come into the app one way: mapped in the context's injector. The
// process-wide utilities that screens reach without an injector (DeviceUtils, SoundManager,
// LocalNotifications, RadioUtils, ImageCache) take theirs from it here. A service the injector
// lacks leaves its utility as it was, so a test may hand a utility its fake directly.
void takeServices(platform::mvc::Injector& injector);
// Takes back from the utilities every service the injector maps, before those services end.
void releaseServices(platform::mvc::Injector& injector);

}  // namespace okey
