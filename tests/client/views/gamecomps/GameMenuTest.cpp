// The in-game menu: its slides, its five items through the real hit test (three reported to
// the table, two arranging the rack with the arranger), and when the arrangements can be used.
#include <string>
#include <vector>

#include "GameCompsFixture.h"
#include "game/Istaka.h"
#include "game/RackArranger.h"
#include "platform/ui/Button.h"
#include "views/game/GameMenu.h"
#include "views/game/MenuActions.h"

namespace okey::testing {
namespace {

using platform::testing::Harness;

// Red 1-2-3, blue 7-8-9, three 11s, a pair of yellow 4s and two loose tiles: runs, sets and pairs
// all differ.
const std::vector<int> kHand = {0, 1, 2, 19, 20, 21, 10, 36, 62, 42, 94, 5, 30, 45};

class GameMenuTest : public GameCompsFixture {
protected:
    void SetUp() override {
        GameCompsFixture::SetUp();
        UserInfo::gameIsActive = UserInfo::onTable = true;
        rack = std::make_shared<Istaka>();
        rack->setPosition(11, 212.5f);  // where the table puts it
        h.stage().addChild(rack);
        rack->setServerHand(kHand);
        rack->resetStartColRow();
        rack->gameStarted({});
        menu = std::make_shared<GameMenu>(rack);
        h.stage().addChild(menu);
        menu->initHidden();
        clicks = menu->clickSignal.connect([this](int a) { actions.push_back(a); });
    }

    void openMenu() {
        menu->show();
        h.advance(GameMenu::SHOW_TIME + 0.05);
    }

    std::shared_ptr<Istaka> rack;
    std::shared_ptr<GameMenu> menu;
    std::vector<int> actions;
    platform::core::Connection clicks;
};

TEST_F(GameMenuTest, ItSlidesDownFromAboveTheTopEdgeAndBackUp) {
    EXPECT_FALSE(menu->visible);
    EXPECT_FLOAT_EQ(menu->y, -125);
    EXPECT_FALSE(menu->item(GameMenu::ITEM_SERI)->isEnabled());
    EXPECT_FALSE(menu->item(GameMenu::ITEM_DOUBLE)->isEnabled());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->item(GameMenu::Item(i))->label(), GameMenu::LABELS[i]);

    menu->show();
    EXPECT_TRUE(menu->visible);
    h.advance(0.2);
    EXPECT_GT(menu->y, -125);
    EXPECT_LT(menu->y, 0);
    h.advance(0.25);
    EXPECT_FLOAT_EQ(menu->y, 0);

    // The back button again: it jumps up and slides down anew.
    menu->show();
    EXPECT_FLOAT_EQ(menu->y, -125);
    h.advance(0.45);
    EXPECT_FLOAT_EQ(menu->y, 0);

    // Hiding half-way up, then showing again, starts from the hidden place.
    menu->hide();
    h.advance(0.15);
    EXPECT_TRUE(menu->visible);
    const float halfway = menu->y;
    EXPECT_LT(halfway, 0);
    h.advance(0.2);
    EXPECT_FALSE(menu->visible);
    EXPECT_FLOAT_EQ(menu->y, -125);
}

TEST_F(GameMenuTest, TheFourActions) {
    menu->gameStarted(true);
    RackGrid runs, pairs;
    RackArranger().seri(kHand, runs);
    RackArranger().pairs(kHand, pairs);
    ASSERT_NE(runs, pairs);

    struct Case {
        GameMenu::Item item;
        std::vector<int> reported;
        const RackGrid* rackAfter;  // nullptr: untouched
        bool hides;
    };
    const Case cases[] = {
        {GameMenu::ITEM_HIDE, {MenuActions::HIDE}, nullptr, false},
        {GameMenu::ITEM_LEAVE, {MenuActions::LEAVE}, nullptr, false},
        {GameMenu::ITEM_BUG, {MenuActions::BUG_REPORT}, nullptr, false},
        {GameMenu::ITEM_SERI, {}, &runs, true},
        {GameMenu::ITEM_DOUBLE, {}, &pairs, true},
        {GameMenu::ITEM_SERI, {}, &runs, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(GameMenu::LABELS[c.item]);
        openMenu();
        actions.clear();
        const RackGrid before = rack->grid();
        ASSERT_TRUE(h.tap(*menu->item(c.item)));
        EXPECT_EQ(actions, c.reported);
        EXPECT_EQ(rack->grid(), c.rackAfter ? *c.rackAfter : before);
        EXPECT_EQ(rack->numberOfTiles(), 14);
        h.advance(GameMenu::HIDE_TIME + 0.05);
        EXPECT_EQ(menu->visible, !c.hides) << "the table view hides it for the reported ones";
    }
}

TEST_F(GameMenuTest, OnlyASeatedPlayerDuringAHandCanArrange) {
    struct Case {
        const char* name;
        std::function<void(GameMenu&)> step;
        bool arrangeable;
    };
    const std::vector<Case> cases = {
        {"a spectator's hand", [](GameMenu& m) { m.gameStarted(false); }, false},
        {"a seated player's hand", [](GameMenu& m) { m.gameStarted(true); }, true},
        {"after the hand", [](GameMenu& m) { m.gameEnded(); }, false},
        {"the next hand as a spectator", [](GameMenu& m) { m.gameStarted(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.step(*menu);
        openMenu();
        const RackGrid before = rack->grid();
        (void)h.tap(*menu->item(GameMenu::ITEM_DOUBLE));
        h.advance(0.5);
        EXPECT_EQ(rack->grid() != before, c.arrangeable);
        EXPECT_EQ(menu->visible, !c.arrangeable);
        // The other items always work.
        if (!menu->visible) openMenu();
        actions.clear();
        ASSERT_TRUE(h.tap(*menu->item(GameMenu::ITEM_LEAVE)));
        EXPECT_EQ(actions, std::vector<int>{MenuActions::LEAVE});
        rack->alignSeri();  // a known layout for the next step
    }
}

TEST_F(GameMenuTest, PictureOfTheMenuOpenOverTheTable) {
    drawOnTable();
    menu->gameStarted(false);
    openMenu();
    savePicture("table_menu.png");
}

}  // namespace
}  // namespace okey::testing
