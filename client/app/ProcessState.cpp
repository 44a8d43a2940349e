/*
 * Moves raw service pointers between a context's injector and the process-wide utilities, and
 * clears what those utilities and static holders keep. The first two functions mirror each other:
 * both go by what the injector maps, so releasing with the same mappings touches exactly the
 * utilities that taking filled. The pointers carry no ownership, so releasing has to come while
 * the services are still alive. The reset needs no injector and works on the process's singletons
 * and statics directly.
 */
#include "app/ProcessState.h"

#include "app/Root.h"
#include "constants/AppConstants.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/TileGesture.h"
#include "models/Experience.h"
#include "models/GameTracker.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "platform/mvc/Injector.h"
#include "platform/services/AppHost.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Sound.h"
#include "platform/ui/Theme.h"
#include "utils/BlacklistUtils.h"
#include "models/ChatUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/DeviceUtils.h"
#include "utils/FriendUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/ImageCache.h"
#include "utils/LoaderUtils.h"
#include "utils/LocalNotifications.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/RadioUtils.h"
#include "utils/SettingUtils.h"
#include "models/SoundManager.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "models/VersionTracker.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"

namespace okey {
namespace {

// Null stands for an unmapped service, so get is reached only for a mapped one and callers can
// test and use the result in one step.
template <typename T>
T* mapped(platform::mvc::Injector& injector) {
    return injector.has<T>() ? &injector.get<T>() : nullptr;
}

}  // namespace

void takeServices(platform::mvc::Injector& injector) {
    if (auto* device = mapped<platform::services::Device>(injector)) DeviceUtils::instance().setDevice(device);
    auto& sounds = SoundManager::instance();
    auto* sound = mapped<platform::services::Sound>(injector);
    auto* host = mapped<platform::services::AppHost>(injector);
    // The setter replaces both services at once, so the one the injector lacks is passed back as
    // it stands. With only a Sound mapped, the current host stays.
    if (sound || host) sounds.setServices(sound ? sound : sounds.sound(), host ? host : sounds.host());
    if (auto* notifications = mapped<platform::services::LocalNotifications>(injector))
        LocalNotifications::instance().setService(notifications);
    if (auto* http = mapped<platform::services::Http>(injector)) {
        RadioUtils::setHttp(http);
        ImageCache::instance().setHttp(http);
    }
}

void releaseServices(platform::mvc::Injector& injector) {
    // The test is on the mapping, not on which pointer the utility holds: a service handed over
    // directly is dropped too if the injector maps that type.
    if (injector.has<platform::services::Device>()) DeviceUtils::instance().setDevice(nullptr);
    auto& sounds = SoundManager::instance();
    const bool sound = injector.has<platform::services::Sound>(), host = injector.has<platform::services::AppHost>();
    // Here null replaces a mapped service, and an unmapped one keeps its present value.
    if (sound || host) sounds.setServices(sound ? nullptr : sounds.sound(), host ? nullptr : sounds.host());
    if (injector.has<platform::services::LocalNotifications>()) LocalNotifications::instance().setService(nullptr);
    if (injector.has<platform::services::Http>()) {
        RadioUtils::setHttp(nullptr);
        ImageCache::instance().setHttp(nullptr);
    }
}

void resetProcessState() {
    // Screens first: they may still hold textures and listeners of what follows.
    ViewManager::instance().reset();
    TileGesture::reset();
    GameLayers::reset();
    StoredTextures::reset();
    // This is a reference to appAssets, so the kit's pointer is emptied by the same call.
    Root::assets.reset();
    Root::DEFAULT_BACKGROUND.reset();
    Root::LOADER_BG.reset();
    UIUtils::resetCache();
    platform::ui::Theme::uninstallAll();

    // Singletons that hold a service or what the server sent.
    DeviceUtils::instance().reset();
    // Unlike its neighbours this singleton is cleared by hand, both services and then its static
    // flag.
    SoundManager::instance().setServices(nullptr, nullptr);
    SoundManager::skipGetChips = false;
    ImageCache::instance().reset();
    LocalNotifications::instance().reset();
    LoaderUtils::instance().reset();
    LogTracker::instance().reset();
    VersionTracker::instance().reset();
    SettingUtils::instance().reset();
    GiftingUtils::instance().reset();
    BlacklistUtils::instance().reset();
    FriendUtils::instance().reset();
    RadioUtils::reset();

    // Static holders.
    AppConstants::reset();
    UserInfo::reset();
    User::resetStatics();
    GameVars::reset();
    GameTracker::reset();
    Experience::reset();
    ChatUtils::reset();
    DailyBonusUtils::reset();
    LuckyBonusUtils::reset();
}

}  // namespace okey
