#pragma once
// Short effect sounds by name, only while the app is active and the sounds bit is on.
#include <string>

namespace platform::services {
class Sound;
class AppHost;
}  // namespace platform::services

namespace okey {

class SoundManager {
public:
    static SoundManager& instance();

    // The sound service and the host (a debugging runtime plays sounds in the background too).
    void setServices(platform::services::Sound* sound, platform::services::AppHost* host);
    platform::services::Sound* sound() const { return sound_; }
    platform::services::AppHost* host() const { return host_; }

    void playSound(const std::string& key);

    // Set by the send-gift reply so the chips reply that follows plays no "add_chips".
    inline static bool skipGetChips = false;

private:
    SoundManager() = default;

    platform::services::Sound* sound_ = nullptr;
    platform::services::AppHost* host_ = nullptr;
};

}  // namespace okey
