/*
 * Drives the tile rack through dealing, repair, drag and drop, arranging and the end of a hand.
 * The grid says which tile is in which cell and the child list says what is on the stage, and
 * several tests check that the two agree. Repair compares the server's hand with the grid, the
 * drag layer and GameVars::movingTileAfterSlide, so tests set that shared state by hand. Moves are
 * animated, so harness.advance() has to run before final positions are read.
 */
#include "game/Istaka.h"

#include <string>
#include <optional>
#include <vector>

#include "constants/IstakaFindMissingResults.h"
#include "game/GameLayers.h"
#include "models/UserInfo.h"
#include "support/LogCapture.h"
#include "platform/testing/Harness.h"
#include "TileIds.h"

namespace okey::test {
namespace {

using platform::testing::Harness;

class IstakaTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        // Repair and the arrangements do nothing unless a game is running, so the tests start with
        // both flags on and switch them off where that is the point.
        UserInfo::gameIsActive = UserInfo::onTable = true;
        capture.emplace();
        rack = std::make_shared<Istaka>(1);
        harness.stage().addChild(rack);
        GameLayers::istaka = rack;
        // A lifted tile is a child of this layer while it is off the grid, and repair counts it
        // there as still in the hand.
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        harness.stage().addChild(GameLayers::dragLayer);
    }
    void TearDown() override {
        // The capture ends before the base class cleans up, so log lines from that step are not
        // collected.
        capture.reset();
        GameStateTest::TearDown();
    }

    // Every tile child lies in the grid cell it records, and the grid holds no other tile.
    void expectConsistent() {
        // The total is needed besides the cell check: the loop would not notice a tile that is in
        // the grid but no longer a child. A tile covered by another fails in the loop, because its
        // cell returns the other one.
        int tiles = 0;
        for (const auto& child : rack->children()) {
            auto tile = std::dynamic_pointer_cast<Tile>(child);
            if (!tile) continue;
            ++tiles;
            EXPECT_EQ(rack->tileAt(tile->rowId, tile->colId), tile) << tile->toString();
        }
        EXPECT_EQ(tiles, rack->numberOfTiles());
    }
    // The ids are 0, 7, 14 and so on up to 91, all different. The repair test relies on 21 being
    // in this hand and 100 not.
    void dealFourteen() {
        std::vector<int> hand;
        for (int i = 0; i < 14; ++i) hand.push_back(i * 7);
        rack->setServerHand(hand);
        rack->resetStartColRow();
        rack->gameStarted({});
    }

    Harness harness;
    IstakaPtr rack;
    std::optional<testsupport::LogCapture> capture;
};

// The checks have an order: without a running game nothing is even logged, then a hand that was
// never set is reported, then one that is too short.
TEST_F(IstakaTest, RepairResults) {
    UserInfo::gameIsActive = false;
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::GAME_INACTIVE);
    UserInfo::gameIsActive = true;
    UserInfo::onTable = false;
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::GAME_INACTIVE);
    EXPECT_TRUE(capture->lines.empty());
    UserInfo::onTable = true;
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::HAND_NULL);
    EXPECT_EQ(capture->lines.front(), "WARN [Istaka] <<< Find missing.. Selected: null Last taken tile: -1");
    // Thirteen equal ids are enough, because the length is judged before the contents.
    rack->setServerHand(std::vector<int>(13, 0));
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::HAND_LENGTH_BELOW_FOURTEEN);
}

TEST_F(IstakaTest, RepairPutsBackMissingTilesAnimatedAndTakesOffExtras) {
    dealFourteen();
    ASSERT_EQ(rack->numberOfTiles(), 14);
    const auto lost = rack->removeTileById(21);
    ASSERT_TRUE(lost);
    rack->putTile(std::make_shared<Tile>(100), 1, 11);
    // Read while tile 100 is still on the rack. The missing tile must land in this slot even
    // though taking off 100 frees another.
    const auto firstEmpty = rack->grid().firstEmpty();
    // Lines from the setup are dropped, because the log is compared as a whole, order included.
    capture->lines.clear();
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::NEW_TILES_ADDED);
    EXPECT_EQ(capture->lines,
              (std::vector<std::string>{"WARN [Istaka] <<< Find missing.. Selected: null Last taken tile: -1",
                                        "ERROR [Istaka] Extra tile 100", "ERROR [Istaka] Cannot find tile 21",
                                        "WARN [Istaka] >>> Found missing.."}));
    const auto slot = rack->grid().find(21);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot, firstEmpty);  // the first empty slot
    const auto back = rack->tileAt(slot->row, slot->col);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id(), 21);
    EXPECT_FALSE(back->touchable);  // moving into its slot
    harness.advance(0.2);
    EXPECT_TRUE(back->touchable);
    EXPECT_EQ((platform::display::Point{back->x, back->y}), rack->findPosition(back->rowId, back->colId));
    EXPECT_EQ(rack->findTile(100), -1);
    expectConsistent();
}

TEST_F(IstakaTest, RepairCountsTheDraggedAndTheSlidingTile) {
    dealFourteen();
    auto dragged = rack->tileAt(0, 1);
    auto sliding = rack->tileAt(0, 2);
    rack->removeThisTile(dragged);
    GameLayers::dragLayer->addChild(dragged);
    rack->removeThisTile(sliding);
    GameVars::movingTileAfterSlide = sliding;
    // The sliding tile is a child of the rack but sits in no cell. Twelve tiles in the grid, one
    // dragged and one sliding make fourteen, so repair finds nothing missing.
    rack->addChild(sliding);
    EXPECT_EQ(rack->findMissing(), IstakaFindMissingResults::SUCCESS);
    EXPECT_EQ(rack->numberOfTiles(), 12);
    EXPECT_EQ(rack->findTile(dragged->id()), -1);
}

TEST_F(IstakaTest, ADraggedTilePutBackAfterARepairFilledItsSlotKeepsEveryTile) {
    dealFourteen();
    // The player lifts a tile while another one is missing; the repair puts the missing tile
    // into the first empty slot, the lifted tile's own.
    auto lifted = rack->tileAt(0, 0);
    // The last tile in slot order is taken, so its cell lies after (0, 0), which becomes the first
    // empty one once the lifted tile leaves it.
    auto missing = rack->removeTileById(rack->grid().idsInSlotOrder().back());
    rack->removeThisTile(lifted);
    GameLayers::dragLayer->addChild(lifted);
    ASSERT_EQ(rack->findMissing(), IstakaFindMissingResults::NEW_TILES_ADDED);
    ASSERT_EQ(rack->tileAt(0, 0)->id(), missing->id());
    // Putting the lifted tile back at its recorded slot must not cover the repaired one.
    EXPECT_TRUE(rack->putTile(lifted, lifted->rowId, lifted->colId, nullptr, true));
    // The call succeeds although the recorded slot is taken, so the lifted tile went to another
    // cell. Twelve tiles were left, the repaired one makes thirteen and this one fourteen.
    EXPECT_EQ(rack->tileAt(0, 0)->id(), missing->id());
    EXPECT_EQ(rack->numberOfTiles(), 14);
    expectConsistent();
    capture->lines.clear();
    rack->checkInvalidTiles();
    EXPECT_TRUE(capture->lines.empty());
}

TEST_F(IstakaTest, DropSlidesTilesAsideAndCompletesAtTheTarget) {
    // Each tile's id is its column, so the checks below show directly who moved.
    for (int c = 2; c <= 4; ++c) rack->putTile(std::make_shared<Tile>(c), 0, c);
    auto tile = std::make_shared<Tile>(50);
    // The x works out at 242, which aims at column 3. With columns 2 to 4 taken, tiles 2 and 3
    // move one column to the left and leave column 3 free.
    tile->setPosition(26 + 3 * 74 + 30 - 36, 2);
    ASSERT_TRUE(rack->findDropSlot(tile));
    EXPECT_TRUE(rack->slidedTiles());
    EXPECT_EQ(rack->tileAt(0, 1)->id(), 2);
    EXPECT_EQ(rack->tileAt(0, 2)->id(), 3);
    EXPECT_FALSE(rack->tileAt(0, 3));
    rack->addChild(tile);
    GameVars::movingTileAfterSlide = tile;
    harness.advance(0.1);
    rack->dropTileToIstaka(tile, true);
    GameVars::movingTileAfterSlide.reset();
    EXPECT_EQ(rack->tileAt(0, 3), tile);
    // Finishing the drop clears the mark that tiles were slid aside, so the next drag starts
    // without it.
    EXPECT_FALSE(rack->slidedTiles());
    harness.advance(0.2);
    EXPECT_EQ(rack->tileAt(0, 1)->x, rack->findPosition(0, 1).x);
    expectConsistent();
}

TEST_F(IstakaTest, ADropOffTheRackGoesBackToItsSlot) {
    auto tile = std::make_shared<Tile>(7);
    rack->putTile(tile, 1, 4);
    // Taking a tile off keeps the row and column recorded on it. This is how a drop without a
    // target finds its way back to (1, 4).
    rack->removeThisTile(tile);
    tile->setPosition(2000, 2000);
    EXPECT_FALSE(rack->findDropSlot(tile));
    rack->addChild(tile);
    rack->dropTileToIstaka(tile, false);
    EXPECT_EQ(rack->tileAt(1, 4), tile);
}

TEST_F(IstakaTest, ABlankTileGivenItsIdOnTheRackIsFoundByIt) {
    auto drawn = std::make_shared<Tile>(-1);
    rack->putTile(drawn);
    // The id changes after the tile was placed, so lookups must follow the new id. Otherwise a
    // second tile 33 would be accepted beside it.
    drawn->setId(33);
    EXPECT_EQ(rack->findTile(33), 0);
    EXPECT_FALSE(rack->putTile(std::make_shared<Tile>(33)));
    EXPECT_EQ(rack->removeTileById(33), drawn);
}

TEST_F(IstakaTest, ArrangementsNeedARunningHandAndKeepTheBackground) {
    dealFourteen();
    // auto makes a copy of the grid, so later moves on the rack do not change it.
    const auto before = rack->grid();
    UserInfo::gameIsActive = false;
    rack->alignDouble();
    EXPECT_EQ(rack->grid(), before);
    UserInfo::gameIsActive = true;
    rack->alignSeri();
    EXPECT_EQ(rack->numberOfTiles(), 14);
    EXPECT_EQ(rack->childAt(0)->name, "istakaBackground");
    // Fourteen tiles and the background. Cleaning takes off the tiles and must leave the
    // background as the first child.
    EXPECT_EQ(rack->numChildren(), 15);
    rack->clean();
    EXPECT_EQ(rack->numChildren(), 1);
    EXPECT_EQ(rack->childAt(0)->name, "istakaBackground");
}

TEST_F(IstakaTest, WinnersHandIsShownUntouchable) {
    GameVars::setGostergeId(B(8));
    rack->gameEnded({{R(1), R(2), R(3)}, {B(7), K(7), R(7)}}, false);
    ASSERT_EQ(rack->numberOfTiles(), 6);
    for (const auto& child : rack->children()) {
        if (auto t = std::dynamic_pointer_cast<Tile>(child)) {
            EXPECT_FALSE(t->touchable) << t->toString();
        }
    }
}

TEST_F(IstakaTest, SortedGroupsAreTheFinishedHand) {
    int col = 0;
    for (int id : {R(1), R(2), R(3), R(4)}) rack->putTile(std::make_shared<Tile>(id), 0, col++);
    col = 0;
    for (int id : {R(7), K(7), B(7)}) rack->putTile(std::make_shared<Tile>(id), 1, col++);
    // The groups are worked out after the last tile is placed and before they are read. Row 1 was
    // laid as R, K, B and comes back in colour order as B, K, R.
    rack->managePers();
    std::vector<std::vector<int>> hand;
    for (const auto& g : rack->getSortedGroups()) {
        auto& ids = hand.emplace_back();
        for (const auto& t : g) ids.push_back(t->id());
    }
    EXPECT_EQ(hand, (std::vector<std::vector<int>>{{R(1), R(2), R(3), R(4)}, {B(7), K(7), R(7)}}));
}

TEST_F(IstakaTest, ServerHandCopy) {
    rack->removeFromServerHand(5);  // no copy yet: nothing
    EXPECT_TRUE(capture->lines.empty());
    rack->setServerHand(std::vector<int>{1, 2, 2});
    rack->pushToServerHand(9);
    // Only one copy goes: 1, 2, 2, 9 becomes 1, 2, 9. An id that is not in the hand leaves an
    // error in the log instead.
    rack->removeFromServerHand(2);
    EXPECT_EQ(*rack->serverHand(), (std::vector<int>{1, 2, 9}));
    rack->removeFromServerHand(40);
    EXPECT_EQ(capture->lines.back(), "ERROR [Istaka] Serverdaki handde yok zaten. ID: 40");
}

}  // namespace
}  // namespace okey::test
