/*
 * Maps device requests to SDL and Linux system calls, and watches the network from a loop poller.
 * The constructor takes the first reachability reading as the baseline, and each later check
 * compares with it and emits only on a change. Alerts are posted to the loop, while the other
 * requests act within the call.
 */
#include "platform/services/LinuxDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/Log.h"

namespace platform::services {

LinuxDevice::LinuxDevice(ServiceLoop& loop, DeviceConfig config)
    : loop_(loop),
      config_(std::move(config)),
      lastReachable_(reachable()),
      poller_(loop.addPoller([this] { pollReachability(); })) {
    // With the default interval of 2000 ms and a start at 500 ms, the first check comes at 2500
    // ms.
    nextCheckMs_ = loop_.nowMs() + config_.reachabilityPollMs;
}

ServiceFailure LinuxDevice::vibrate() {
    core::logInfo("Device: vibrate");
    return {};
}

ServiceFailure LinuxDevice::setIdleMode(IdleMode mode) {
    if (mode == IdleMode::KeepAwake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
    return {};
}

ServiceFailure LinuxDevice::showAlert(const std::string& title, const std::string& message,
                                      const std::vector<std::string>& buttons,
                                      std::function<void(const std::string&)> reply) {
    // Shown from the loop, not inside the caller; the box blocks only while it is up.
    loop_.post(alive_, [title, message, buttons, reply = std::move(reply)] {
        std::vector<SDL_MessageBoxButtonData> data;
        // The button id is its index, which leads back to the label: with "Yes" and "No", id 1
        // answers "No".
        for (std::size_t i = 0; i < buttons.size(); ++i) data.push_back({0, static_cast<int>(i), buttons[i].c_str()});
        // The Return key chooses the first button, so the order of the labels matters.
        if (!data.empty()) data.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                     SDL_GetKeyboardFocus(),
                                     title.c_str(),
                                     message.c_str(),
                                     static_cast<int>(data.size()),
                                     data.data(),
                                     nullptr};
        // Stays -1 when the box is closed without a button; the range check below then sends an
        // empty label.
        int chosen = -1;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) {
            core::logWarn(std::string("Device: native alert failed: ") + SDL_GetError());
            return;
        }
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < buttons.size()) reply(buttons[chosen]);
        else reply({});  // closed without a button
    });
    return {};
}

ServiceFailure LinuxDevice::openUrl(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        if (SDL_OpenURL(url.c_str()) != 0) core::logWarn(std::string("Device: cannot open URL: ") + SDL_GetError());
    } else {
        core::logInfo("Device: open " + url);  // a store scheme the desktop has no handler for
    }
    return {};
}

ServiceFailure LinuxDevice::exitApp() {
    if (config_.exit) {
        config_.exit();
        return {};
    }
    // Without a configured exit, the main loop has to handle SDL_QUIT for the app to end.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return {};
}

bool LinuxDevice::interfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: do not claim the network is gone
    bool up = false;
    for (auto* a = list; a && !up; a = a->ifa_next) {
        // An interface can be listed without an address, and reading its family would then
        // dereference null.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        // Only IPv4 and IPv6 entries count, and the loopback is left out because it is up even
        // with no network.
        up = (family == AF_INET || family == AF_INET6) && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

bool LinuxDevice::reachable() { return config_.reachable.value_or(interfaceUp()); }

void LinuxDevice::pollReachability() {
    if (loop_.nowMs() < nextCheckMs_) return;
    // Runs on the loop's polling, but reads the interfaces once per interval only. A change that
    // reverts between two checks goes unnoticed.
    nextCheckMs_ = loop_.nowMs() + config_.reachabilityPollMs;
    const bool now = reachable();
    if (now == lastReachable_) return;
    // Stored before the emit, so the new state is already the baseline while listeners run.
    lastReachable_ = now;
    onReachabilityChanged.emit();
}

MemoryFigures LinuxDevice::memory() {
    MemoryFigures m;
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // statm counts in pages: 2500 resident pages of 4096 bytes give 10240000 bytes. If it cannot
    // be read, usedBytes stays 0.
    if (statm >> size >> resident) m.usedBytes = resident * page;
    const long avail = sysconf(_SC_AVPHYS_PAGES);
    if (avail > 0) m.freeBytes = static_cast<std::uint64_t>(avail) * page;
    return m;
}

}  // namespace platform::services
