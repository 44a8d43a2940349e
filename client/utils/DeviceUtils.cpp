/*
 * Passes vibration, idle mode and exit requests to the device it was given. The screen is kept
 * awake by setting the mode at once and leaving one delayed call with the juggler to set it back.
 * That call is held in fallback_, and both keepAwake and sleepAfter cancel it before doing
 * anything else.
 */
#include "utils/DeviceUtils.h"

#include <exception>

#include "constants/Settings.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/services/Device.h"
#include "utils/ScreenUtils.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("DeviceUtils");

}  // namespace

DeviceUtils& DeviceUtils::instance() {
    static DeviceUtils utils;
    return utils;
}

void DeviceUtils::init() {
    // vibrate() uses device_ behind this flag alone, so setDevice must come before init and the
    // device must stay set afterwards.
    if (device_ && device_->servicesSupported()) started_ = true;
}

void DeviceUtils::vibrate() {
    if (!started_ || !SettingUtils::instance().isEnabled(Settings::VIBRATION)) return;
    // The device call may fail; a missed vibration is not worth telling anyone.
    if (auto failed = device_->vibrate()) RLogger::trace(std::string("vibrate failed: ") + failed->what());
}

void DeviceUtils::cancelFallback() {
    if (!fallback_) return;
    if (auto* j = juggler()) j->remove(*fallback_);
    fallback_.reset();
}

bool DeviceUtils::fallbackPending() const {
    auto* j = juggler();
    // The handle stays set after the call has run, so the juggler is asked whether it still holds
    // it.
    return fallback_ && j && j->contains(*fallback_);
}

void DeviceUtils::keepAwake() {
    cancelFallback();
    if (device_) device_->setIdleMode(platform::services::IdleMode::KeepAwake);
}

void DeviceUtils::sleepAfter() {
    // Cancelling first makes the delay count from the latest request and leaves at most one call
    // pending.
    cancelFallback();
    auto* j = juggler();
    if (!j) return;
    fallback_ = j->delayCall(
        [this] {
            if (device_) device_->setIdleMode(platform::services::IdleMode::Normal);
        },
        DELAY_SLEEP_SCREEN);
}

void DeviceUtils::appActivated() {
    // The order matters: keepAwake cancels the pending call, so run second it would remove the one
    // sleepAfter had just made.
    keepAwake();
    sleepAfter();
}

void DeviceUtils::checkExit() {
    UIUtils::showDialog(
        "Çıkış", "Oyundan Çıkış Yapmak İstediğinize Emin Misiniz?", "Evet",
        [this] {
            cancelFallback();
            exit();
        },
        "Hayır");
}

void DeviceUtils::exit() {
    if (device_) device_->exitApp();
}

void DeviceUtils::reset() {
    cancelFallback();
    device_ = nullptr;
    started_ = false;
}

}  // namespace okey
