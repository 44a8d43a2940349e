#include "models/SoundManager.h"

#include "constants/Settings.h"
#include "models/UserInfo.h"
#include "platform/services/AppHost.h"
#include "platform/services/Sound.h"
#include "utils/SettingUtils.h"

namespace okey {

SoundManager& SoundManager::instance() {
    static SoundManager manager;
    return manager;
}

void SoundManager::setServices(platform::services::Sound* sound, platform::services::AppHost* host) {
    sound_ = sound;
    host_ = host;
}

void SoundManager::playSound(const std::string& key) {
    const bool debugging = host_ && host_->debuggerRuntime();
    if (!UserInfo::appActive && !debugging) return;  // dropped, not deferred
    if (!SettingUtils::instance().isEnabled(Settings::SOUNDS)) return;
    if (key.empty() || !sound_ || !sound_->has(key)) return;
    // The same sound never plays twice at once: a new start cuts the previous one.
    sound_->stop(key);
    sound_->play(key);
}

}  // namespace okey
