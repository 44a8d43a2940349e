/*
 * Checks that the settings answer for single known bits of the last mask received, and that
 * everything is off before the first one.
 */
#include <gtest/gtest.h>

#include "constants/Settings.h"
#include "utils/SettingUtils.h"

namespace okey {
namespace {

TEST(SettingUtilsTest, BitsOfTheLastMask) {
    SettingUtils& s = SettingUtils::instance();
    s.reset();
    for (int bit : {8, 4, 2, 1}) EXPECT_FALSE(s.isEnabled(bit)) << "before any mask: " << bit;
    EXPECT_EQ(s.mySettings(), 0);

    struct Case {
        int mask;
        bool sounds, vibration, games, friends;
    };
    // 10 is 8 + 2, which turns on sounds and game requests; 9 is 8 + 1, which turns on sounds and
    // friend requests.
    const Case cases[] = {
        {Settings::DEFAULT_MASK, true, true, true, true},
        {0, false, false, false, false},
        {10, true, false, true, false},
        {9, true, false, false, true},
    };
    for (const Case& c : cases) {
        s.update(c.mask);
        EXPECT_EQ(s.mySettings(), c.mask);
        EXPECT_EQ(s.isEnabled(Settings::SOUNDS), c.sounds) << c.mask;
        EXPECT_EQ(s.isEnabled(Settings::VIBRATION), c.vibration) << c.mask;
        EXPECT_EQ(s.isEnabled(Settings::GAME_REQUESTS), c.games) << c.mask;
        EXPECT_EQ(s.isEnabled(Settings::FRIEND_REQUESTS), c.friends) << c.mask;
    }
    // 31 contains bit 16 and both bits of 12, yet neither counts as enabled: the argument must be
    // exactly one of the four settings.
    s.update(31);
    EXPECT_FALSE(s.isEnabled(16));
    EXPECT_FALSE(s.isEnabled(0));
    EXPECT_FALSE(s.isEnabled(12));
    s.reset();
}

}  // namespace
}  // namespace okey
