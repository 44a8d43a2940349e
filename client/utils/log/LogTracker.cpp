#include "utils/log/LogTracker.h"

#include <nlohmann/json.hpp>

#include "constants/AppConstants.h"

namespace okey {
namespace {

// Invalid UTF-8 in a line is replaced rather than thrown over: logging never fails its caller.
template <class Lines>
std::string toJson(const Lines& lines) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& l : lines) array.push_back(l);
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

LogTracker& LogTracker::instance() {
    static LogTracker tracker;
    return tracker;
}

void LogTracker::init(ReportSender sendErrorReport) { send_ = std::move(sendErrorReport); }

void LogTracker::addToDump(std::string line) {
    dump_.push_back(std::move(line));
    // The 301st line drops the oldest 100 and leaves 201, so trimming happens once per 100 further
    // lines and not on each.
    if (dump_.size() > MAX_LOG) dump_.erase(dump_.begin(), dump_.begin() + DELETE_COUNT_WHEN_MAX_REACHED);
}

void LogTracker::warn(std::string log) { addToDump(std::move(log)); }

void LogTracker::error(std::string log) {
    batch_.push_back(log);
    addToDump(std::move(log));
    if (batch_.size() >= DUMP_WINDOW) {
        const std::string report = toJson(batch_);
        // Emptied before sending, so an error logged by the sender itself starts a new batch; with
        // no sender set, the batch is still emptied.
        batch_.clear();
        if (send_) send_(report);
    }
}

void LogTracker::sendReport() {
    if (send_) send_(toJson(batch_));
}

std::string LogTracker::getDump() const {
    const int platform = player_.platform ? player_.platform() : 0;
    return "< Platform: " + std::to_string(platform) + ", Version: " + AppConstants::APP_VERSION + " >\n\n" +
           toJson(dump_);
}

void LogTracker::reset() {
    dump_.clear();
    batch_.clear();
    send_ = nullptr;
}

}  // namespace okey
