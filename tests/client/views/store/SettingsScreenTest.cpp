// The settings screen on the app's real context and display.
#include <gtest/gtest.h>

#include "client/app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "utils/SettingUtils.h"
#include "views/settings/SettingOption.h"
#include "views/settings/VSettings.h"

namespace okey {
namespace {

// The rows write their three bits; the bits without a row (game requests, anything above 8)
// stay as the server keeps them, so an untouched screen never saves.
TEST(SettingsMask, RowsOverTheRememberedMask) {
    struct Case {
        int remembered;
        bool sounds, vibration, friends;
        int saved;
    };
    for (const Case& c : std::vector<Case>{{15, true, true, true, 15},
                                           {15, true, false, true, 11},
                                           {13, true, true, true, 13},
                                           {13, false, true, true, 5},
                                           {0, true, false, false, 8},
                                           {31, false, false, false, 18}})
        EXPECT_EQ(VSettings::maskOf(c.remembered, c.sounds, c.vibration, c.friends), c.saved) << c.remembered;
}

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

}  // namespace
}  // namespace okey
