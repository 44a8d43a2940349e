/*
 * Splits the server's settings mask into one flag for each known bit, which isEnabled() looks up.
 */
#include "utils/SettingUtils.h"

#include "constants/Settings.h"

namespace okey {

SettingUtils& SettingUtils::instance() {
    static SettingUtils settings;
    return settings;
}

void SettingUtils::update(int mySettings) {
    mySettings_ = mySettings;
    // A mask of 10 turns 8 and 2 on and overwrites 4 and 1 with false, so no older flag survives.
    for (int bit : {Settings::SOUNDS, Settings::VIBRATION, Settings::GAME_REQUESTS, Settings::FRIEND_REQUESTS})
        bits_[bit] = (mySettings & bit) != 0;
}

bool SettingUtils::isEnabled(int setting) const {
    const auto it = bits_.find(setting);
    return it != bits_.end() && it->second;
}

void SettingUtils::reset() {
    mySettings_ = 0;
    bits_.clear();
}

}  // namespace okey
