/*
 * Feeds the process-wide log tracker, directly and through RLogger, and checks what comes out: the
 * bounded list of lines, the batches of errors passed to a report callback, and the text dump.
 * authorise() installs that callback, so whether a test calls it before or after logging decides
 * if a full batch is sent or dropped. The tracker asks for the tester flag and the platform
 * through two functions, so a test can change either at any time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "constants/AppConstants.h"
#include "utils/log/LogTracker.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

class LogTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogTracker::instance().reset();
        tester = false;
        platform = 0;
        // The functions need no capture because both fields are static, so they hold no pointer to
        // a fixture that may be gone.
        LogTracker::instance().usePlayer({[] { return tester; }, [] { return platform; }});
        AppConstants::APP_VERSION.clear();
    }
    void TearDown() override {
        LogTracker::instance().reset();
        LogTracker::instance().usePlayer({});
    }

    void authorise() {
        // Each report arrives as JSON text; parse() throws on malformed text, so every report is
        // checked for form too. The callback holds this, which is why TearDown() resets the
        // tracker.
        LogTracker::instance().init([this](const std::string& r) { reports.push_back(nlohmann::json::parse(r)); });
    }

    LogTracker& log = LogTracker::instance();
    std::vector<nlohmann::json> reports;
    inline static bool tester = false;
    inline static int platform = 0;
};

TEST_F(LogTrackerTest, LinesNameTheirClass) {
    const RLogger logger("GameManager");
    logger.warn("slow");
    logger.error("bad seat");
    EXPECT_EQ(log.lines().at(0), "WARN [GameManager] slow");
    EXPECT_EQ(log.lines().at(1), "ERROR [GameManager] bad seat");
}

TEST_F(LogTrackerTest, DumpDropsItsOldestHundredPastThreeHundred) {
    for (int i = 1; i <= 300; ++i) log.warn("w" + std::to_string(i));
    EXPECT_EQ(log.lines().size(), 300u);
    log.warn("w301");
    ASSERT_EQ(log.lines().size(), 201u);
    EXPECT_EQ(log.lines().front(), "w101");
    EXPECT_EQ(log.lines().back(), "w301");

    log.reset();
    for (int i = 1; i <= 301; ++i) log.error("e" + std::to_string(i));
    // Only the upper bound is checked for errors, not the exact number kept.
    EXPECT_LE(log.lines().size(), 300u);
}

TEST_F(LogTrackerTest, ErrorsGoOutInBatchesOfThirtyOnceAuthorised) {
    authorise();
    for (int i = 1; i <= 31; ++i) log.error("e" + std::to_string(i));
    // The 30th error sends the batch at once; the 31st opens the next one and waits.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].size(), 30u);
    EXPECT_EQ(reports[0].front(), "e1");
    EXPECT_EQ(reports[0].back(), "e30");
    EXPECT_EQ(log.pendingErrors(), 1u);
}

TEST_F(LogTrackerTest, FullBatchBeforeAuthorisationIsDropped) {
    for (int i = 1; i <= 30; ++i) log.error("e" + std::to_string(i));
    // With no callback yet, the 30th error empties the batch without sending it, so e1 to e30 are
    // missing from later reports.
    EXPECT_EQ(log.pendingErrors(), 0u);
    log.error("e31");
    authorise();
    // Sends a batch that is not full; only e31 is in it.
    log.sendReport();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], nlohmann::json::array({"e31"}));
}

TEST_F(LogTrackerTest, ForcedReportKeepsItsLinesForTheNextBatch) {
    authorise();
    const RLogger logger("AuthRespCmd");
    for (int i = 1; i <= 4; ++i) logger.error("e" + std::to_string(i));
    // The flag sends what has gathered so far, five lines, without emptying the batch.
    logger.error("e5", true);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].size(), 5u);
    for (int i = 6; i <= 30; ++i) logger.error("e" + std::to_string(i));
    ASSERT_EQ(reports.size(), 2u);
    // The 5 kept lines and 25 new ones fill the batch, so the first five are reported twice.
    EXPECT_EQ(reports[1].size(), 30u);
    EXPECT_EQ(reports[1].front(), "ERROR [AuthRespCmd] e1");
}

TEST_F(LogTrackerTest, ForcedReportBeforeAuthorisationSendsNothing) {
    RLogger("Reg").error("Registration error. Code: 5", true);
    // The line stays pending, so a later report can still carry it.
    EXPECT_EQ(log.pendingErrors(), 1u);
}

TEST_F(LogTrackerTest, DumpHasHeaderThenJsonArray) {
    // With the version cleared in SetUp(), nothing stands between the two spaces after "Version:".
    EXPECT_EQ(log.getDump(), "< Platform: 0, Version:  >\n\n[]");
    platform = 2;
    AppConstants::APP_VERSION = "1.4.2";
    // A quote, a backslash and a line break have to be escaped for the array to parse back to the
    // same text.
    log.warn("say \"hi\"\\\n");
    log.warn("Şehir");
    const std::string dump = log.getDump();
    const std::string head = "< Platform: 2, Version: 1.4.2 >\n\n";
    ASSERT_EQ(dump.substr(0, head.size()), head);
    EXPECT_EQ(nlohmann::json::parse(dump.substr(head.size())), nlohmann::json::array({"say \"hi\"\\\n", "Şehir"}));
}

TEST_F(LogTrackerTest, BrokenUtf8DoesNotThrow) {
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump() throws on such text by
    // default, so getDump() has to handle it another way.
    log.warn(std::string("bad \xff byte"));
    EXPECT_NO_THROW((void)log.getDump());
}

TEST_F(LogTrackerTest, DebugOnlyForTesters) {
    const RLogger logger("Facebook");
    logger.debug("hidden");
    EXPECT_TRUE(log.lines().empty());
    // The flag is read on each call: the logger made while it was false now writes, and its debug
    // lines are stored as WARN.
    tester = true;
    logger.debug("shown");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "WARN [Facebook] shown");
}

}  // namespace
}  // namespace okey
