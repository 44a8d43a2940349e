/*
 * Reads the latest version per platform from the server's reply, compares this platform's entry
 * with the running version, and offers the store page when the app is behind. init has to run
 * before checkVersion, which otherwise does nothing. The alert's answer arrives in a callback,
 * which opens the store.
 */
#include "models/VersionTracker.h"

#include <charconv>
#include <exception>
#include <vector>

#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "models/UserInfo.h"
#include "platform/services/Device.h"
#include "utils/DeviceUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("VersionTracker");

// Splits at the dots and reads each piece as a number: "2.10.3" gives 2, 10, 3 and "1.x.4" gives
// 1, 0, 4. Even an empty text gives one part, 0.
std::vector<long long> parts(std::string_view v) {
    std::vector<long long> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = v.find('.', start);
        const std::string_view p = v.substr(start, dot == std::string_view::npos ? v.npos : dot - start);
        long long n = 0;
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), n);
        // The whole piece has to be digits: for "3b" the parser stops at the b, so the part
        // becomes 0. A number too large for long long also becomes 0.
        out.push_back(ec == std::errc() && end == p.data() + p.size() && !p.empty() ? n : 0);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}

}  // namespace

VersionTracker& VersionTracker::instance() {
    static VersionTracker tracker;
    return tracker;
}

void VersionTracker::init(const nlohmann::ordered_json& versions) {
    // Starts from an empty map on each call, so entries of an earlier reply do not linger. After a
    // reply that is no object the map exists but is empty, and checkVersion finds nothing to
    // compare.
    versions_.emplace();
    if (!versions.is_object()) logger.error("Exception at init. not an object");
    else
        for (const auto& [key, value] : versions.items()) {
            int platform = 0;
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), platform);
            // Skips a key that is not entirely an integer, such as "2x", and a version that is not
            // text; the other entries are still taken.
            if (ec != std::errc() || end != key.data() + key.size() || !value.is_string()) continue;
            (*versions_)[platform] = value.get<std::string>();
        }
    auto of = [this](int p) {
        auto it = versions_->find(p);
        return it == versions_->end() ? std::string() : it->second;
    };
    logger.warn("Latest ios: " + of(Platforms::IOS));
    logger.warn("Latest android: " + of(Platforms::ANDROID));
}

bool VersionTracker::isOlder(std::string_view running, std::string_view latest) {
    const auto a = parts(running), b = parts(latest);
    // The first differing part decides: 1.9.0 is older than 1.10.0 because 9 is less than 10,
    // where comparing text would say the opposite. 1.2 against 1.2.5 runs out of common parts and
    // gives false.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return a[i] < b[i];
    return false;
}

void VersionTracker::checkVersion() {
    if (!versions_) return;
    auto it = versions_->find(UserInfo::platform);
    if (it == versions_->end()) return;
    if (isOlder(AppConstants::APP_VERSION, it->second)) goToAppStore();
}

void VersionTracker::goToAppStore() {
    platform::services::Device* device = DeviceUtils::instance().device();
    if (!device || !DeviceUtils::instance().started()) return;
    auto failed = device->showAlert(
        "Güncel Sürüm", "Kestrova yeni versiyonu çıktı, uygulamanızı güncellemeniz gerekmektedir.",
        {"Güncelle", "Daha Sonra"}, [](const std::string& chosen) {
            // The answer is matched by the button's text, so this literal must stay equal to the
            // first label above.
            if (chosen != "Güncelle") return;
            // Looks the device up again when the answer comes, instead of keeping the pointer from
            // when the alert was shown.
            auto* d = DeviceUtils::instance().device();
            if (!d) return;
            // A store page that does not open leaves the player where they are.
            if (auto notOpened = d->openUrl(UserInfo::platform == Platforms::ANDROID ? AppConstants::GOOGLE_PLAY_URL
                                                                                     : AppConstants::APP_STORE_URL))
                RLogger::trace(std::string("Cannot open the store page: ") + notOpened->what());
        });
    if (failed) RLogger::trace(std::string("Cannot show the update alert: ") + failed->what());
}

}  // namespace okey
