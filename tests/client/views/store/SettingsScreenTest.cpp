// The settings screen on the app's real context and display.
#include <gtest/gtest.h>

#include "client/app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "platform/ui/Theme.h"
#include "utils/SettingUtils.h"
#include "views/settings/SettingOption.h"
#include "views/settings/VSettings.h"

namespace okey {
namespace {

class SettingsScreenTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        SettingUtils::instance().update(10);  // sounds and game requests on
    }
    void TearDown() override {
        SettingUtils::instance().reset();
        AppFixture::TearDown();
        platform::ui::Theme::uninstallAll();
    }
    VSettings& screen() {
        return *std::dynamic_pointer_cast<VSettings>(ViewManager::instance().getView(ViewKeys::SETTINGS));
    }
    void tap(const char* name) { ASSERT_TRUE(h.tap(*h.find(name))) << name; }
};

TEST_F(SettingsScreenTest, TheFeedbackPaneClosesBackToTheSettingsPaneKeepingItsText) {
    ViewManager::instance().openView(ViewKeys::SETTINGS, std::string(ViewKeys::ROOM_LIST));
    h.advance(0.6);
    EXPECT_TRUE(screen().soundsRow().selected());
    EXPECT_FALSE(screen().vibrationRow().selected());
    EXPECT_FALSE(screen().friendsRow().selected());
    EXPECT_EQ(screen().rememberedMask(), 10);

    tap("settingsReport");
    h.advance(0.6);
    screen().messageInput().setText("Yazdıklarım");
    tap("settingsClose");
    h.advance(0.6);
    EXPECT_TRUE(ViewManager::instance().isOpen(ViewKeys::SETTINGS));
    EXPECT_EQ(screen().state(), SettingsState::DEFAULT);
    EXPECT_EQ(screen().title(), "AYARLAR");
    EXPECT_TRUE(h.shown(&screen().soundsRow()));
    EXPECT_FALSE(h.shown(&screen().messageInput()));
    tap("settingsReport");
    h.advance(0.6);
    EXPECT_EQ(screen().messageInput().text(), "Yazdıklarım");

    // Closed from the feedback pane's way back and the settings pane: the inputs are emptied.
    tap("settingsClose");
    h.advance(0.6);
    tap("settingsClose");
    h.advance(0.6);
    h.advanceFrames(2);
    EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::SETTINGS));
    EXPECT_TRUE(screen().messageInput().text().empty());
}

// Closing the settings pane saves the three rows alone: the bit without a row (game requests)
// and any bit above 8 are never saved set, so a remembered mask carrying them always sends.
TEST_F(SettingsScreenTest, TheClosingSavesTheRowsAloneWhenTheyDifferFromTheRememberedMask) {
    enum Row { SOUNDS, VIBRATION, FRIENDS };
    struct Case {
        const char* what;
        int remembered;
        std::vector<Row> taps;
        int sent;  // -1: nothing sent
    };
    const std::vector<Case> cases{
        {"all on, untouched", 15, {}, 13},
        {"all on, vibration off", 15, {VIBRATION}, 9},
        {"no game requests, untouched", 13, {}, -1},
        {"sounds off and on again", 13, {SOUNDS, SOUNDS}, -1},
        {"sounds and game requests, untouched", 10, {}, 8},
        {"bits above the rows", 31, {FRIENDS}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingUtils::instance().update(c.remembered);
        ViewManager::instance().openView(ViewKeys::SETTINGS, std::string(ViewKeys::ROOM_LIST));
        h.advance(0.6);
        std::vector<int> sent;
        auto saving = screen().updateSettingsSignal.connect([&](int mask) { sent.push_back(mask); });
        for (Row r : c.taps) {
            SettingOption& row = r == SOUNDS      ? screen().soundsRow()
                                 : r == VIBRATION ? screen().vibrationRow()
                                                  : screen().friendsRow();
            ASSERT_TRUE(h.tap(row.toggle()));
        }
        tap("settingsClose");
        EXPECT_EQ(sent, c.sent < 0 ? std::vector<int>{} : std::vector<int>{c.sent});
        EXPECT_EQ(SettingUtils::instance().mySettings(), c.remembered) << "applied only by the server's answer";
        h.advance(1.2);  // the slide down and the footer's lock
        EXPECT_FALSE(ViewManager::instance().isOpen(ViewKeys::SETTINGS));
    }
}

}  // namespace
}  // namespace okey
