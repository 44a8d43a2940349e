/*
 * Opens the sample page in the running app and works its controls by real taps, reading the
 * effects from the log, the runtime's statistics flag and the list's data.
 */
#include <gtest/gtest.h>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/ToggleSwitch.h"
#include "views/sample/SampleUI.h"

namespace okey {
namespace {

class SampleUITest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        ViewManager::instance().openView(ViewKeys::SAMPLE);
        h.advanceFrames(2);
    }
    SampleUI& page() { return *std::static_pointer_cast<SampleUI>(ViewManager::instance().getView(ViewKeys::SAMPLE)); }
};

TEST_F(SampleUITest, CollectsGarbageTogglesTheStatisticsAndListsItsEntries) {
    ASSERT_TRUE(ViewManager::instance().isOpen(ViewKeys::SAMPLE));
    // Opening the page may have logged lines, so the log is emptied just before the tap whose two
    // lines are counted.
    LogTracker::instance().reset();
    ASSERT_TRUE(h.tap(*page().garbageButton()));
    const auto& log = LogTracker::instance().lines();
    ASSERT_EQ(log.size(), 2u);  // the memory figures before and after
    EXPECT_EQ(log[0].rfind("WARN [SystemUtils] Collecting garbage. Total Memory: ", 0), 0u);

    auto& runtime = h.runtime();
    // Sets a known start, so the first tap must turn the statistics on and the second off again.
    runtime.showStats = false;
    ASSERT_TRUE(h.tap(*page().statsSwitch()));
    EXPECT_TRUE(runtime.showStats);
    ASSERT_TRUE(h.tap(*page().statsSwitch()));
    EXPECT_FALSE(runtime.showStats);

    EXPECT_EQ(page().entries()->data().size(), std::size_t(SampleUI::ENTRY_COUNT));
    // Indexes start at 0 but the labels count from 1.
    EXPECT_EQ(*page().entries()->data().get(0), "Deneme 1");
}

}  // namespace
}  // namespace okey
