// The end-of-hand animation: what its panel says for each way of finishing, its timeline and the
// touches it keeps off the table, amounts and ids from the server that make no sense, and a
// table left in the middle of it.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameCompsFixture.h"
#include "platform/display/Quad.h"
#include "platform/ui/Button.h"
#include "views/game/EndingAnim.h"
#include "views/game/EndingType.h"
#include "views/game/Notifier.h"
#include "views/game/NotifierState.h"

namespace okey::testing {
namespace {

using platform::testing::Harness;

// Plays the end-of-hand animation on a bare stage that stands in for the table. Four frame
// pictures are registered as the frame layer, because the animation looks up the winner's frame
// there by screen seat. A test calls showWinner(), moves the clock along the timeline and reads
// the panel, the circle, the darkener and the number of completions. A run ends by its own
// timeline, by sendCompleteSignal(), by cancel() or by the table leaving the display, and the
// tests pin down which of these report a completion.
class EndingAnimTest : public GameCompsFixture {
protected:
    void SetUp() override {
        GameCompsFixture::SetUp();
        table = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(table);
        // Four seat frames where the table puts them (design units), found by screen seat.
        GameLayers::frameLayer = std::make_shared<platform::display::Sprite>();
        table->addChild(GameLayers::frameLayer);
        // The order is the seat: bottom, right, top, left. A frame is found by its index in the
        // layer, so swapping rows would send the circle to the wrong player.
        const float pos[4][2] = {{360, 310}, {710, 160}, {360, 10}, {10, 160}};
        for (const auto& p : pos) {
            auto frame = UIUtils::createImage("frame_bg", p[0], p[1]);
            GameLayers::frameLayer->addChild(frame);
        }
        anim = std::make_shared<EndingAnim>();
        // Added after the frames so that it lies above them, which lets its darkener catch touches
        // meant for the table.
        table->addChild(anim);
        done = anim->completeSignal.connect([this] { ++completed; });
    }

    std::shared_ptr<platform::display::Sprite> table;
    std::shared_ptr<EndingAnim> anim;
    int completed = 0;
    // Declared last, so it is destroyed before the animation and before the counter that its slot
    // writes to.
    platform::core::Connection done;
};

// Uid 100 is the player here. An own win is greeted with "Tebrikler" and a sound, while anyone
// else's shows the name in silence. An empty uid counts as someone else. Finishing with the okey
// or with doubles picks the risky background, and the chest sound when the win is the player's
// own.
TEST_F(EndingAnimTest, ThePanelTellsWhoWonHowAndWhatTheWinnerHears) {
    struct Case {
        const char* uid;
        int type;
        const char* background;
        const char* nameLine;
        const char* typeLine;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"100", EndingType::OKEY, "ending_anim_bg_risky", "Tebrikler", "Okey Atarak Bittiniz!", {"chest"}},
        {"100", EndingType::DOUBLE, "ending_anim_bg_risky", "Tebrikler", "Çiftten Bittiniz!", {"chest"}},
        {"100", EndingType::NORMAL, "ending_anim_bg", "Tebrikler", "Eli Bitirdiniz!", {"win_game"}},
        {"200", EndingType::NORMAL, "ending_anim_bg", "Mehmet Y.", "Eli Bitirdi.", {}},
        {"200", EndingType::OKEY, "ending_anim_bg_risky", "Mehmet Y.", "Okey Atarak Bitti!", {}},
        {"200", EndingType::DOUBLE, "ending_anim_bg_risky", "Mehmet Y.", "Çiftten Bitti!", {}},
        {"", EndingType::NORMAL, "ending_anim_bg", "Mehmet Y.", "Eli Bitirdi.", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " " + std::to_string(c.type));
        // Earlier sounds are forgotten and ended, so the list holds just what this case starts.
        sound.plays.clear();
        sound.finishAll();
        anim->showWinner(1, c.uid, "Mehmet Y.", 1200, c.type, 5);
        EXPECT_EQ(anim->backgroundShown(), c.background);
        EXPECT_EQ(anim->nameText(), c.nameLine);
        EXPECT_EQ(anim->typeText(), c.typeLine);
        EXPECT_EQ(anim->chipsText(), "$1,200");
        EXPECT_EQ(sound.plays, c.sounds);
        // Each case runs to its end, which is why seven completions are counted after the loop.
        h.advance(EndingAnim::TOTAL + 0.2);
        EXPECT_EQ(anim->wonLabel(), "Kazandı!") << "on every end, the first and the later ones";
    }
    EXPECT_EQ(completed, 7);

    // 9 is no known way of finishing. It is logged and shown as a normal finish, so the panel is
    // not left without a background or a text.
    anim->showWinner(1, "200", "Mehmet Y.", 1200, 9, 5);
    EXPECT_TRUE(logged("Exception at bgVisible."));
    EXPECT_EQ(anim->backgroundShown(), "ending_anim_bg");
    EXPECT_EQ(anim->typeText(), "Eli Bitirdi.");
}

TEST_F(EndingAnimTest, TheCircleFindsTheWinnerTheTableIsShutOffAndTheEndComesAtSixAndAHalfSeconds) {
    anim->showWinner(1, "200", "Mehmet Y.", 300, EndingType::NORMAL, 17);
    auto* circle = anim->circle();
    EXPECT_LT(circle->x + circle->width() / 2, 0) << "it starts beyond the left edge";
    const platform::display::Point onTable{240, 60};  // felt between the seats
    EXPECT_NE(h.hitAt(onTable), anim->darkener()) << "the flight does not block the table yet";

    // Past the flight by a small margin, so the circle has arrived and the pulse stage has begun.
    // From here on the darkener takes the touches.
    h.advance(EndingAnim::CIRCLE_FLIGHT + 0.05);
    auto* frame = GameLayers::getFrameAt(1);
    EXPECT_NEAR(circle->x, frame->x + 22, 0.5) << "on the middle of the frame's picture";
    EXPECT_NEAR(circle->y, frame->y + 22, 0.5);
    EXPECT_TRUE(anim->darkener()->visible);
    EXPECT_EQ(h.hitAt(onTable), anim->darkener()) << "from the pulse on, touches stay off the table";

    // The circle grows for one SCALE_DELAY and is measured here at its peak. The second one in the
    // next step brings it back before the fade.
    h.advance(EndingAnim::PULSE_DELAY + EndingAnim::SCALE_DELAY);
    EXPECT_NEAR(circle->scaleX, EndingAnim::PULSE_SCALE, 0.05);
    h.advance(EndingAnim::SCALE_DELAY + EndingAnim::FADE_DURATION + 0.1);
    EXPECT_FALSE(circle->visible);
    EXPECT_NEAR(anim->darkener()->alpha, EndingAnim::FADE_AMOUNT, 0.01);
    EXPECT_TRUE(anim->panel()->visible);
    EXPECT_EQ(anim->tile()->id(), 17);
    EXPECT_FALSE(anim->tile()->touchable);

    // Steps by the time still missing, so the clock stands at 6.4 s however long the steps above
    // were. That works because the animation was started at time zero. Another 0.25 s makes 6.65,
    // just past the end at 6.5.
    h.advance(6.4 - h.juggler().elapsed());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(h.hitAt(onTable), anim->darkener());
    h.advance(0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(anim->running());
    EXPECT_FALSE(anim->darkener()->visible);
    EXPECT_FALSE(anim->panel()->visible);
    EXPECT_NE(h.hitAt(onTable), anim->darkener());
}

TEST_F(EndingAnimTest, NonsenseFromTheServerReachesNoDisplayProperty) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double won;
        int seat, tile;
        const char* chips;
        int shownTile;
    };
    // Amounts that are negative or not finite become $0, while a fraction is kept. Tile ids run
    // from 0 to 105: 105 is shown as it is, and 106, -7 and 200 become -1. Seats 7 and -1 have no
    // frame to fly to.
    const Case cases[] = {
        {nan, 0, 3, "$0", 3},       {-500, 2, 105, "$0", 105}, {inf, 3, 106, "$0", -1},
        {12.5, 1, -7, "$12.5", -1}, {-inf, 7, 0, "$0", 0},     {2500000, -1, 200, "$2,500,000", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        anim->showWinner(c.seat, "200", "Ali", c.won, EndingType::NORMAL, c.tile);
        EXPECT_EQ(anim->chipsText(), c.chips);
        EXPECT_EQ(anim->tile()->id(), c.shownTile);
        // Eight samples spread over the whole length look into each stage, since a bad number
        // could reach the circle in one and the tile in another.
        for (int i = 0; i < 8; ++i) {
            h.advance(EndingAnim::TOTAL / 8);
            // The list needs a single element type, so the three objects are cast to their common
            // base.
            for (const auto* n : {static_cast<const platform::display::Node*>(anim->circle()),
                                  static_cast<const platform::display::Node*>(anim->tile()),
                                  static_cast<const platform::display::Node*>(anim->darkener())})
                for (float v : {n->x, n->y, n->scaleX, n->alpha}) ASSERT_TRUE(std::isfinite(v));
        }
        h.advance(0.3);
    }
    // Even the winners without a frame must reach the end, or the table would wait for a
    // completion that does not come.
    EXPECT_EQ(completed, 6);
    EXPECT_TRUE(logged("No seat frame for the winner at 7"));
}

// The table as it uses the animation: notifier updates wait while it runs.
struct TableStandIn {
    EndingAnim& anim;
    Notifier& notifier;
    void updateNotifier(int players, bool owner) {
        // The update is dropped and not stored, so it has to be asked for again after the
        // animation. The number of players is tested first: an owner who sits alone still waits
        // for others.
        if (anim.running()) return;
        notifier.updateState(players < 2 ? NotifierState::WAITING_PLAYERS
                             : owner     ? NotifierState::CAN_START_GAME
                                         : NotifierState::WAITING_OWNER_TO_START);
    }
};

TEST_F(EndingAnimTest, LeavingTheTableMidAnimationLeavesNoEndingStateBehind) {
    auto notifier = std::make_shared<Notifier>();
    table->addChildAt(notifier, 0);
    TableStandIn stand{*anim, *notifier};
    anim->showWinner(0, "100", "Ayşe K.", 800, EndingType::DOUBLE, 9);
    h.advance(2.5);
    stand.updateNotifier(2, true);
    EXPECT_NE(notifier->text(), "OYUNU BAŞLAT") << "ignored while the animation runs";

    // Taking the table off the display is enough to end the run and clear the texts, with no call
    // to cancel(). The 8 s after it outlast the 6.5 s timeline, so a step left behind would have
    // shown up as a completion.
    table->removeFromParent();  // the table is left: back key, "Odadan Düştün!"
    EXPECT_FALSE(anim->running());
    EXPECT_EQ(anim->nameText(), "");
    EXPECT_EQ(anim->chipsText(), "");
    h.advance(8);
    EXPECT_EQ(completed, 0) << "no stale completion";

    // The next table: a new owner can start, and the next hand's end plays in full.
    h.stage().addChild(table);
    EXPECT_FALSE(anim->darkener()->visible);
    EXPECT_FALSE(anim->panel()->visible);
    stand.updateNotifier(2, true);
    EXPECT_EQ(notifier->text(), "OYUNU BAŞLAT");
    h.advance(1);
    // A tap that reaches the button also proves that the darkener of the abandoned run no longer
    // covers the table.
    ASSERT_TRUE(h.tap(*notifier->startButton()));
    anim->showWinner(2, "300", "Veli", 400, EndingType::NORMAL, 1);
    h.advance(EndingAnim::TOTAL + 0.2);
    EXPECT_EQ(completed, 1);

    // Finishing at once (the winner left) or stopping it: one completion, or none.
    anim->showWinner(2, "300", "Veli", 400, EndingType::NORMAL, 1);
    h.advance(1);
    // One second in, the completion is sent by hand. The full length then passes and the count
    // rises from 1 to 2 and no further, so the rest of the timeline was dropped. cancel() below
    // stops it the same way but reports nothing.
    anim->sendCompleteSignal();
    h.advance(EndingAnim::TOTAL);
    EXPECT_EQ(completed, 2);
    anim->showWinner(2, "300", "Veli", 400, EndingType::NORMAL, 1);
    h.advance(3);
    anim->cancel();
    h.advance(EndingAnim::TOTAL);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(anim->running());
}

TEST_F(EndingAnimTest, PictureOfTheWinnersPanel) {
    drawOnTable();
    anim->showWinner(1, "100", "Ayşe K.", 1250000, EndingType::OKEY, 30);
    h.advance(4);
    savePicture("table_ending_mine.png");
    // 4 + 3 = 7 s, so the first run is over before the second starts. Its pictures are then taken
    // at 0.9 s, in the pulse, and at 3.9 s, with the panel up.
    h.advance(3);
    anim->showWinner(3, "200", "Mehmet Yılmaz", 1500, EndingType::NORMAL, 105);
    h.advance(0.9);
    savePicture("table_ending_pulse.png");
    h.advance(3);
    savePicture("table_ending_other.png");
}

}  // namespace
}  // namespace okey::testing
