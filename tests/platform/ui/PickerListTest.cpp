/*
 * Opens a drop-down picker by tapping its button, then chooses a row, dismisses it or removes the
 * picker, and checks the label, the selection and the number of changes. The stage has an app
 * layer with the picker and a pop-up layer above it. Opening attaches the list to the pop-up
 * layer, and closing detaches it again. The stock theme is installed because the row heights
 * measured here depend on it.
 */
#include <gtest/gtest.h>

#include "platform/testing/Harness.h"
#include "platform/ui/PickerList.h"
#include "platform/ui/PopupLayer.h"
#include "platform/ui/StockTheme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

class PickerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::Theme::install(std::make_shared<ui::StockTheme>());
        app = std::make_shared<display::Sprite>();
        popups = std::make_shared<display::Sprite>();
        h.stage().addChild(app);
        h.stage().addChild(popups);
        ui::PopupLayer::setRoot(popups);
        picker = std::make_shared<ui::PickerList>();
        picker->setPrompt("Seçiniz");
        picker->setItems({"Bir", "İki", "Üç", "Dört", "Beş", "Altı"});
        picker->setSize(200, 30);
        picker->setPosition(100, 20);
        app->addChild(picker);
        // Connected last, so setting the prompt and items is not counted.
        conn = picker->changed.connect([this] { ++changes; });
    }
    void TearDown() override {
        ui::Theme::uninstallAll();
        // The root is process-wide and must not keep pointing to this fixture's layer.
        ui::PopupLayer::setRoot(nullptr);
    }
    kt::Harness h;
    std::shared_ptr<display::Sprite> app, popups;
    std::shared_ptr<ui::PickerList> picker;
    core::Connection conn;
    int changes = 0;
};

TEST_F(PickerListTest, ChoosingARowSelectsItAndCloses) {
    EXPECT_EQ(picker->button().label(), "Seçiniz");
    ASSERT_TRUE(h.tap(picker->button()));
    ASSERT_TRUE(picker->isOpen());
    // The list outlives its closing, so this reference is still good for the parent check after a
    // row is chosen.
    auto& list = picker->list();
    EXPECT_EQ(list.parent(), popups.get());             // above the app's layers
    // The picker stands at y 20 and is 30 high: 20 + 30 = 50.
    EXPECT_FLOAT_EQ(list.bounds(nullptr).y, 50);        // just below the button
    EXPECT_EQ(list.rendererAt(0)->actualHeight(), 30);  // the standard 60-unit rows
    EXPECT_EQ(list.actualHeight(), 5 * 30);             // five show, the sixth scrolls
    ASSERT_TRUE(h.tap(*list.rendererAt(2)));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(list.parent(), nullptr);
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_EQ(*picker->selectedItem(), "Üç");
    EXPECT_EQ(picker->button().label(), "Üç");
    EXPECT_EQ(changes, 1);
    // Choosing the same row again closes without a change.
    ASSERT_TRUE(h.tap(picker->button()));
    ASSERT_TRUE(h.tap(*picker->list().rendererAt(2)));
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(changes, 1);
}

TEST_F(PickerListTest, ATouchOutsideClosesWithoutChoosing) {
    ASSERT_TRUE(h.tap(picker->button()));
    // The open list reaches from 50 down to 200, so y 300 is outside both it and the button.
    h.press({20, 300});
    h.release({20, 300});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), -1);
}

TEST_F(PickerListTest, ClearingTheSelectionShowsThePromptAgain) {
    picker->setSelectedIndex(4);
    EXPECT_EQ(picker->button().label(), "Beş");
    picker->setSelectedIndex(-1);
    picker->setSelectedIndex(6);  // out of range: ignored
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(picker->button().label(), "Seçiniz");
    // Selecting 4 and clearing make two changes. With six items the last index is 5, so 6 adds
    // none.
    EXPECT_EQ(changes, 2);
}

TEST_F(PickerListTest, LeavingTheDisplayClosesTheList) {
    ASSERT_TRUE(h.tap(picker->button()));
    // The list hangs in the other layer and would not leave together with the picker, so the
    // picker has to close it.
    app->removeChild(*picker);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(popups->numChildren(), 0);
}

}  // namespace
