/*
 * Downloads the radio channel list over HTTPS when the singleton is first asked for, checks the
 * reply and stores nothing from it. setHttp() has to run before the first instance() call, because
 * fetch() runs only when the object is made: if the service or the host is missing then, no later
 * call tries again until reset() has dropped the object. The outcome shows only in the log.
 */
#include "utils/RadioUtils.h"

#include <pugixml.hpp>

#include "constants/AppConstants.h"
#include "platform/services/Http.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

platform::services::Http* http_ = nullptr;
std::unique_ptr<RadioUtils>& holder() {
    static std::unique_ptr<RadioUtils> instance;
    return instance;
}
const RLogger logger{"RadioUtils"};

}  // namespace

void RadioUtils::setHttp(platform::services::Http* http) { http_ = http; }

RadioUtils& RadioUtils::instance() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<RadioUtils>(Key{});
        h->fetch();
    }
    return *h;
}

bool RadioUtils::made() { return holder() != nullptr; }

void RadioUtils::reset() {
    holder().reset();
    http_ = nullptr;
}

void RadioUtils::fetch() {
    const std::string host = AppConstants::setting(HOST_SETTING);
    if (!http_ || host.empty()) {
        RLogger::trace("Radio list not fetched: no web host or HTTP service.");
        return;
    }
    // The reply may come after reset() has destroyed this object. The weak pointer expires
    // together with alive_, so the callback tests it before it touches this.
    std::weak_ptr<int> alive = alive_;
    http_->get("https://" + host + LIST_PATH, platform::services::HttpKind::Document,
               [this, alive](const platform::services::HttpResponse& r) {
                   if (!alive.expired()) fetched(r);
               });
}

void RadioUtils::fetched(const platform::services::HttpResponse& r) {
    using Status = platform::services::HttpResponse::Status;
    if (r.status == Status::IoError) return logger.error("IOError: " + r.error);
    if (r.status == Status::SecurityError) return logger.error("SecurityError: " + r.error);
    // A body of exactly 1 << 20 = 1048576 bytes is still parsed; one byte more is dropped.
    if (r.body.size() > MAX_DOCUMENT_BYTES) return RLogger::trace("Radio list too large; ignored.");
    // The document is only read: nothing in it is kept, and an ill-formed one is ignored.
    pugi::xml_document doc;
    if (!doc.load_buffer(r.body.data(), r.body.size())) RLogger::trace("Radio list is not well-formed; ignored.");
}

}  // namespace okey
