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
#include "platform/ui/Theme.h"
#include "utils/BlacklistUtils.h"
#include "utils/ChatUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/DeviceUtils.h"
#include "utils/FriendUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/ImageCache.h"
#include "utils/LocalNotifications.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/RadioUtils.h"
#include "utils/SettingUtils.h"
#include "utils/SoundManager.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/VersionTracker.h"
#include "utils/ViewManager.h"
#include "utils/log/LogTracker.h"

namespace okey {

void resetProcessState() {
    // Screens first: they may still hold textures and listeners of what follows.
    ViewManager::instance().reset();
    TileGesture::reset();
    GameLayers::reset();
    StoredTextures::reset();
    Root::assets.reset();
    Root::DEFAULT_BACKGROUND.reset();
    Root::LOADER_BG.reset();
    UIUtils::resetCache();
    platform::ui::Theme::uninstallAll();

    // Singletons that hold a service or what the server sent.
    DeviceUtils::instance().reset();
    SoundManager::instance().setServices(nullptr, nullptr);
    SoundManager::skipGetChips = false;
    ImageCache::instance().reset();
    LocalNotifications::instance().reset();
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
