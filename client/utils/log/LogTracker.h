#pragma once
// The app's only log: recent lines in memory for problem reports, and error lines batched for
// the server. Nothing is written to the device.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace okey {

// What the log knows of the player, given at start-up by the application's context: the log
// sits below the models and reads none of them.
struct LogPlayer {
    bool (*isTester)() = nullptr;  // testers get the debug lines too
    int (*platform)() = nullptr;   // the number a dump opens with
};

class LogTracker {
public:
    static constexpr std::size_t MAX_LOG = 300;
    static constexpr std::size_t DELETE_COUNT_WHEN_MAX_REACHED = 100;
    static constexpr std::size_t DUMP_WINDOW = 30;

    // Sends an error report text (the request "aec"); given at each authorisation.
    using ReportSender = std::function<void(const std::string& report)>;

    static LogTracker& instance();

    void init(ReportSender sendErrorReport);
    // Kept for the run (a reset keeps it too). Without it: nobody is a tester, the platform is 0.
    void usePlayer(LogPlayer player) { player_ = player; }
    bool forTesters() const { return player_.isTester && player_.isTester(); }
    void warn(std::string log);
    void error(std::string log);
    // Sends the current batch without emptying it.
    void sendReport();
    // "< Platform: P, Version: V >", two line feeds, the lines as a JSON array.
    std::string getDump() const;

    const std::deque<std::string>& lines() const { return dump_; }
    std::size_t pendingErrors() const { return batch_.size(); }

    // Empties everything and forgets the sender; for tests.
    void reset();

private:
    LogTracker() = default;
    void addToDump(std::string line);

    std::deque<std::string> dump_;
    std::vector<std::string> batch_;
    ReportSender send_;
    LogPlayer player_;
};

}  // namespace okey
