/*
 * Builds tiles, adds them to a test stage and reads their named child layers to see which face
 * shows. A face is drawn when the tile joins the stage, and later calls such as setId and flip
 * change it in place. The animation tests step time through the harness, so they can look at a
 * tile before and after it lands. The texture and layer registries are static, so the tests that
 * fill them reset them at the end.
 */
#include "game/Tile.h"

#include <string>

#include "constants/TileColors.h"
#include "game/GameLayers.h"
#include "platform/testing/Harness.h"
#include "utils/StoredTextures.h"
#include "TileIds.h"

namespace okey::test {
namespace {

using platform::testing::Harness;

class TileTest : public GameStateTest {
protected:
    TilePtr shown(int id) {
        auto t = std::make_shared<Tile>(id);
        harness.stage().addChild(t);
        return t;
    }
    // Which layers show: plain tile, number, fake-okey mark.
    static std::string look(const Tile& t) {
        // The digits follow the order of the names: 010 is an ordinary face, 001 a fake okey and
        // 100 a blank or flipped tile. The layers must exist even when hidden, since each is read
        // by name.
        std::string s;
        for (const char* name : {"tilePlain", "tileNumber", "tileFakeOkey"})
            s += t.childByName(name)->visible ? "1" : "0";
        return s;
    }
    Harness harness;
};

TEST_F(TileTest, FacesByState) {
    GameVars::setGostergeId(R(11));  // okey red 12
    const auto red5 = shown(R(5));
    EXPECT_EQ(look(*red5), "010");
    EXPECT_EQ(Harness::text(red5->childByName("tileNumber")), "5");
    // The second copy is id 103, the highest numbered tile; the extra 52 must not show in its
    // face.
    EXPECT_EQ(Harness::text(shown(Y(13, 2))->childByName("tileNumber")), "13");
    const auto fake = shown(F1);
    EXPECT_EQ(look(*fake), "001");
    EXPECT_EQ(fake->number(), 12);
    EXPECT_EQ(fake->color(), TileColors::RED);
    const auto blank = shown(-1);
    EXPECT_EQ(look(*blank), "100");
    EXPECT_EQ(blank->color(), 0u);
    EXPECT_EQ(blank->number(), 0);

    fake->flip();
    EXPECT_EQ(look(*fake), "101");  // a flipped fake okey keeps its mark
    red5->flip();
    EXPECT_EQ(look(*red5), "100");
    red5->removeFlip();
    EXPECT_EQ(look(*red5), "010");
    red5->removeFlip();
    EXPECT_EQ(look(*red5), "010");
}

TEST_F(TileTest, ABlankTileShowsItsFaceOnceGivenItsId) {
    auto t = std::make_shared<Tile>(-1);
    t->setId(B(3));  // not shown yet: the face is drawn when it is
    harness.stage().addChild(t);
    EXPECT_EQ(look(*t), "010");
    EXPECT_EQ(Harness::text(t->childByName("tileNumber")), "3");
    EXPECT_FALSE(t->isOkey());
}

TEST_F(TileTest, ANegativeIdWrittenToAShownTileLeavesTheBareBody) {
    // One tile shows a number and the other a mark, so both layers are seen to go out. Unlike a
    // tile created with -1, which shows 100, these end with none of the three lit.
    for (const int id : {R(5), F1}) {
        auto t = shown(id);
        t->setId(-1);
        EXPECT_EQ(look(*t), "000") << id;  // neither face nor back
        EXPECT_TRUE(t->childByName("tileBody")->visible);
        EXPECT_EQ(t->number(), 0);
        t->setId(B(3));
        EXPECT_EQ(look(*t), "010");
    }
}

TEST_F(TileTest, MoveWithAnimIsUntouchableUntilItLands) {
    const auto t = shown(R(1));
    int done = 0;
    t->moveWithAnim({100, 50}, [&] { ++done; });
    EXPECT_FALSE(t->touchable);
    harness.advance(0.05);
    EXPECT_EQ(done, 0);
    // The total is now 0.15, so the move takes more than 0.05 and at most that. A count of 1 means
    // the callback ran once.
    harness.advance(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(t->touchable);
    EXPECT_EQ((platform::display::Point{t->x, t->y}), (platform::display::Point{100, 50}));
    t->moveWithAnim({0, 0});  // the tween is reused
    harness.advance(0.2);
    EXPECT_EQ(t->x, 0);
}

TEST_F(TileTest, ATileDroppedWhileMovingLeavesNothingRunning) {
    int done = 0;
    {
        auto t = std::make_shared<Tile>(R(2));
        t->moveWithAnim({10, 10}, [&] { ++done; });
    }
    // The tile is gone but done is still alive, so a tween that kept running would be counted here
    // instead of writing to a dead variable.
    harness.advance(0.2);
    EXPECT_EQ(done, 0);
}

TEST_F(TileTest, FacesComeFromTheStoredTextures) {
    using platform::display::Bitmap;
    using platform::display::Texture;
    StoredTextures::TILE_BG_WITH_BEVEL = Texture::fromBitmap(Bitmap(72, 90), 1, "tile_bg_with_bevel");
    StoredTextures::TILE_BG = Texture::fromBitmap(Bitmap(72, 90), 1, "tile_bg");
    StoredTextures::TILE_FAKE_OKEY = Texture::fromBitmap(Bitmap(40, 56), 1, "fake_okey");
    const auto t = shown(F2);
    EXPECT_EQ(Harness::textureName(t->childByName("tileBody")), "tile_bg_with_bevel");
    EXPECT_EQ(Harness::textureName(t->childByName("tilePlain")), "tile_bg");
    EXPECT_EQ(Harness::textureName(t->childByName("tileFakeOkey")), "fake_okey");
    // The mark is centred across the body: (72 - 40) / 2 = 16.
    EXPECT_EQ(t->childByName("tileFakeOkey")->x, 16);
    EXPECT_EQ(t->width(), 72);
    StoredTextures::reset();
}

TEST_F(TileTest, TextAndAbs) {
    auto t = std::make_shared<Tile>(K(9));
    t->rowId = 1;
    t->colId = 4;
    EXPECT_EQ(t->toString(), "id: 34 num: 9 row: 1 col: 4");
    // The fraction is cut off, not rounded: -4.9 gives 4.
    EXPECT_EQ(Tile::abs(-4.9), 4);
    EXPECT_EQ(Tile::abs(3.2), 3);
}

TEST_F(TileTest, RegistryLookupsAreRangeChecked) {
    GameLayers::reset();
    EXPECT_EQ(GameLayers::getHandTile(), nullptr);
    EXPECT_EQ(GameLayers::getPileAt(0), nullptr);
    GameLayers::pileLayer = std::make_shared<platform::display::Sprite>();
    for (int i = 0; i < 4; ++i) GameLayers::pileLayer->addChild(std::make_shared<platform::display::Sprite>());
    // Four piles make 0 to 3 the valid indexes; 4 and -1 give null.
    EXPECT_NE(GameLayers::getPileAt(3), nullptr);
    EXPECT_EQ(GameLayers::getPileAt(4), nullptr);
    EXPECT_EQ(GameLayers::getPileAt(-1), nullptr);
    GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
    auto t = std::make_shared<Tile>(5);
    GameLayers::dragLayer->addChild(t);
    EXPECT_EQ(GameLayers::getHandTile(), t);
    GameLayers::cleanDragLayer();
    EXPECT_EQ(GameLayers::getHandTile(), nullptr);
    GameLayers::reset();
}

}  // namespace
}  // namespace okey::test
