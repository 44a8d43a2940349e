/*
 * Checks which requests for sound, vibration and screen idle mode get through to the device, using
 * fakes that record them and a clock the tests move by hand. SoundManager and DeviceUtils are
 * process-wide and are handed the addresses of the fixture's fakes, so state is reset before each
 * test and again while the fakes still exist. The settings mask gates sound and vibration, and the
 * active flag gates sound, so tests set them before they call.
 */
#include <gtest/gtest.h>

#include "app/ProcessState.h"
#include "constants/Settings.h"
#include "constants/ViewKeys.h"
#include "models/UserInfo.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/Harness.h"
#include "utils/DeviceUtils.h"
#include "utils/SettingUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"

namespace okey {
namespace {

using platform::services::IdleMode;

class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the fakes are handed over, so that the test starts without settings or
        // services left by an earlier one.
        resetProcessState();
        sound.known = {SoundList::CLICK, SoundList::TURN_CAME};
        SoundManager::instance().setServices(&sound, &host);
        DeviceUtils::instance().setDevice(&device);
    }
    void TearDown() override { resetProcessState(); }

    platform::testing::Harness h;
    // Must stay above device, whose initialiser refers to it: members are built in the order they
    // are declared.
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device{loop};
    platform::testing::FakeSound sound;
    platform::testing::FakeAppHost host;
};

TEST_F(DeviceServicesTest, SoundsPlayOnlyWhileActiveWithTheSoundsBit) {
    SoundManager& sm = SoundManager::instance();
    struct Case {
        bool active;
        int mask;
        bool debugger;
        bool plays;
    };
    const Case cases[] = {
        {true, 0, false, false},  // no mask yet
        {true, Settings::DEFAULT_MASK, false, true},
        {false, Settings::DEFAULT_MASK, false, false},
        {false, Settings::DEFAULT_MASK, true, true},  // a debugging runtime skips the activity test
        {true, Settings::VIBRATION, false, false},
    };
    for (const Case& c : cases) {
        // The fake adds up its plays, so each case starts from an empty list.
        sound.plays.clear();
        UserInfo::appActive = c.active;
        host.debugger = c.debugger;
        // A mask of 0 in the table stands for no settings received, which is reset() and not
        // update(0).
        if (c.mask) SettingUtils::instance().update(c.mask);
        else SettingUtils::instance().reset();
        sm.playSound(SoundList::CLICK);
        EXPECT_EQ(sound.plays.size(), c.plays ? 1u : 0u) << c.active << " " << c.mask << " " << c.debugger;
    }
}

TEST_F(DeviceServicesTest, SameSoundCutsItselfOthersOverlap) {
    UserInfo::appActive = true;
    SettingUtils::instance().update(Settings::SOUNDS);
    SoundManager& sm = SoundManager::instance();
    sm.playSound(SoundList::TURN_CAME);
    sm.playSound(SoundList::CLICK);
    sm.playSound(SoundList::CLICK);
    sm.playSound("");
    sm.playSound("no_such_sound");
    // Five calls leave three entries: the empty name and the unknown one play nothing.
    EXPECT_EQ(sound.plays, (std::vector<std::string>{"turn_came", "click", "click"}));
    EXPECT_TRUE(sound.cuts.empty());  // the previous "click" was stopped before the new start
    // Starting "click" stops only an earlier "click"; the other sound goes on.
    EXPECT_TRUE(sound.playing.contains("turn_came"));
}

TEST_F(DeviceServicesTest, VibratesOnlyWithStartedServicesAndTheBit) {
    DeviceUtils& du = DeviceUtils::instance();
    SettingUtils::instance().update(Settings::VIBRATION);
    du.vibrate();
    EXPECT_EQ(device.vibrations, 0);  // not started
    du.init();
    du.vibrate();
    EXPECT_EQ(device.vibrations, 1);
    // update() replaces the mask rather than adding to it, so the vibration bit is gone and the
    // count stays at 1.
    SettingUtils::instance().update(Settings::SOUNDS);
    du.vibrate();
    EXPECT_EQ(device.vibrations, 1);

    device.supported = false;
    // Starts the services afresh so that init() meets a device without vibration support. The
    // fake's count is kept, so 1 still means no new vibration.
    du.reset();
    du.setDevice(&device);
    du.init();
    SettingUtils::instance().update(Settings::VIBRATION);
    du.vibrate();
    EXPECT_EQ(device.vibrations, 1);
}

TEST_F(DeviceServicesTest, ScreenSleepsSixHundredSecondsAfterTheLastCall) {
    DeviceUtils& du = DeviceUtils::instance();
    du.keepAwake();
    // Starts the countdown but leaves the screen awake until it ends.
    du.sleepAfter();
    EXPECT_EQ(device.idleMode, IdleMode::KeepAwake);
    h.advance(400);
    du.sleepAfter();  // restarts the 600 s
    // 999 s after the first call but only 599 s after the second, so the screen is still awake.
    // The 2 s below make it 601.
    h.advance(599);
    EXPECT_EQ(device.idleMode, IdleMode::KeepAwake);
    h.advance(2);
    EXPECT_EQ(device.idleMode, IdleMode::Normal);
    EXPECT_FALSE(du.fallbackPending());

    du.appActivated();
    EXPECT_EQ(device.idleMode, IdleMode::KeepAwake);
    du.keepAwake();  // at a table: no fall-back
    // Longer than the 600 s, which shows that keepAwake() cancelled the countdown started by
    // appActivated().
    h.advance(700);
    EXPECT_EQ(device.idleMode, IdleMode::KeepAwake);
}

TEST_F(DeviceServicesTest, FallbackWaitsWhileInTheBackground) {
    DeviceUtils& du = DeviceUtils::instance();
    du.appActivated();
    h.advance(500);
    h.background(300);  // the frame clock halts
    EXPECT_EQ(device.idleMode, IdleMode::KeepAwake);
    // 500 + 101 = 601 s in the foreground. The 300 s in the background do not count; with them the
    // countdown would have ended before this step.
    h.advance(101);
    EXPECT_EQ(device.idleMode, IdleMode::Normal);
}

}  // namespace
}  // namespace okey
