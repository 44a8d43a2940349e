/*
 * Keeps one active flag and emits a notice only when it changes, so listeners see activation and
 * deactivation in turn.
 */
#include "platform/services/LinuxAppHost.h"

#ifndef KESTROVA_VERSION
#define KESTROVA_VERSION "0.0.0"
#endif

namespace platform::services {

LinuxAppHost::LinuxAppHost(ServiceLoop& loop, AppHostConfig config) : loop_(loop), config_(std::move(config)) {
    if (config_.version.empty()) config_.version = buildVersion();
}

std::string LinuxAppHost::buildVersion() { return KESTROVA_VERSION; }

void LinuxAppHost::startedUp() {
    // If a window event activates the app first, this posted call finds active_ set and emits
    // nothing.
    loop_.post(alive_, [this] { activate(); });
}

void LinuxAppHost::activate() {
    if (active_) return;
    active_ = true;
    onActivated.emit();
}

void LinuxAppHost::deactivate() {
    if (!active_) return;
    active_ = false;
    onDeactivated.emit();
}

}  // namespace platform::services
