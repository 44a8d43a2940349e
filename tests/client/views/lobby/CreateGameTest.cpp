// The create-table popup on the whole app: the slider's bounds, start and steps from the room
// and the player's chips, the OK check and the request field by field.
#include "LobbyScreenFixture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleButton.h"
#include "views/creategame/VCreateGame.h"

namespace okey::testing {
namespace {

// Opens the create-table popup for one room with chosen bounds and chips, then reads its slider or
// taps OK and inspects what the socket recorded. openFor() comes first in each test, because
// slider() and tapOk() work on the popup that is open. The first test checks the slider's
// arithmetic, the second the request made from it, and the third that unusable bounds or an
// unknown room yield no request. Recorded "aae" messages add up until clearWritten(), so a later
// count includes earlier sends.
class CreateGameTest : public LobbyScreenFixture {
protected:
    // The bounds are Json so that a case can leave one out (null) or give it the wrong type. Room
    // and chips are set before openView() because the popup works out its range and start when it
    // opens; the frame after closeView() lets the old popup go first.
    void openFor(Json mincost, Json maxcost, double chips) {
        vm().closeView(ViewKeys::CREATE_GAME);
        h.advanceFrames(1);
        Json room = {{"id", 5}, {"name", "Oda"}, {"users", 3}, {"minchips", 0}};
        if (!mincost.is_null()) room["mincost"] = mincost;
        if (!maxcost.is_null()) room["maxcost"] = maxcost;
        model<Lobby>().setRooms(Json::array({room}));
        model<Lobby>().setRoomId(5);
        UserInfo::myChips = chips;
        vm().openView(ViewKeys::CREATE_GAME);
        h.advanceFrames(1);
    }
    platform::ui::Slider& slider() { return view<VCreateGame>(ViewKeys::CREATE_GAME).slider(); }
    // True means the tap reached the button, not that a request went out: the refused cases below
    // also expect true. The popup must be open, or there is no button to dereference.
    bool tapOk() { return h.tap(*h.find("createGameOk")); }
};

TEST_F(CreateGameTest, SliderBoundsStartAndStepFromTheRoomAndTheChips) {
    struct Case {
        const char* what;
        double roomMin, roomMax, chips;
        double min, max, start, step;
    };
    // The start is a tenth of the chips held between the minimum and the middle of the range:
    // 25000 chips give 2500, 1e6 chips stop at (1000 + 5000) / 2 = 3000, and 5000 chips would give
    // 500, so 1000 is used. Up to a maximum of a million the step is half the minimum. In the
    // capped rows 500000000 becomes 100000000 and a minimum of 100000 rises to 250000, so the
    // middle is 50125000.
    const Case cases[] = {
        {"a tenth between the minimum and the middle", 1000, 5000, 25000, 1000, 5000, 2500, 500},
        {"rich: the middle", 1000, 5000, 1e6, 1000, 5000, 3000, 500},
        {"a tenth below the minimum: the minimum", 1000, 5000, 5000, 1000, 5000, 1000, 500},
        {"stepped range, small value", 50000, 2000000, 1000000, 50000, 2000000, 100000, 50000},
        {"maximum exactly a million keeps half the minimum", 20000, 1000000, 1e9, 20000, 1000000, 510000, 10000},
        {"capped range", 100000, 500000000, 1e12, 250000, 100000000, 50125000, 1000000},
        {"capped, the room's minimum above the capped one", 1000000, 500000000, 3e7, 1000000, 100000000, 3000000,
         500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFor(c.roomMin, c.roomMax, c.chips);
        EXPECT_DOUBLE_EQ(slider().minimum(), c.min);
        EXPECT_DOUBLE_EQ(slider().maximum(), c.max);
        EXPECT_DOUBLE_EQ(slider().value(), c.start);
        EXPECT_DOUBLE_EQ(slider().step(), c.step);
        EXPECT_EQ(h.text(h.find("createGameCost")), UIUtils::currency(c.start));
    }
    // On a stepped range the step follows the value, both ends of the middle band included.
    openFor(50000, 20000000, 1e9);
    for (auto [value, step] :
         {std::pair{999999.0, 50000.0}, {1000000.0, 500000.0}, {5000000.0, 500000.0}, {5000001.0, 1000000.0}}) {
        slider().setValue(value);
        EXPECT_DOUBLE_EQ(slider().step(), step) << value;
    }
    // The last value set is not a multiple of any step, yet the label shows it unrounded.
    EXPECT_EQ(h.text(h.find("createGameCost")), "$5,000,001");
}

TEST_F(CreateGameTest, OkSendsTheTableWithinTheRoomsBoundsAndClosesAtOnce) {
    openFor(1000, 5000, 1e6);
    ASSERT_TRUE(h.tap(*h.find("createGameQuick")));
    ASSERT_TRUE(h.tap(*h.find("createGameGosterge")));
    // A fraction is set on purpose: both amounts in the request must be cut down to the whole
    // 2750, not rounded up to 2751.
    slider().setValue(2750.6);
    socket->clearWritten();
    ASSERT_TRUE(tapOk());
    ASSERT_EQ(sent("aae").size(), 1u);
    const Json m = sent("aae")[0];
    EXPECT_EQ(m["name"], "Zeynep A.");
    EXPECT_EQ(m["isPeered"], false);
    EXPECT_EQ(m["isSecure"], false);
    EXPECT_EQ(m["gos"], true);
    EXPECT_EQ(m["tc"], 1);
    EXPECT_EQ(m["riskAmount"], 2750);
    EXPECT_EQ(m["isRisky"], true);
    EXPECT_EQ(m["isVelmor"], false);
    EXPECT_EQ(m["gameCost"], 2750);
    EXPECT_EQ(m["isQuick"], true);
    EXPECT_TRUE(m["gameCost"].is_number_integer() && m["riskAmount"].is_number_integer()) << m.dump();
    // Ten fields are checked by name above; the total catches one added or dropped by accident.
    EXPECT_EQ(m.size(), 12u) << m.dump();
    EXPECT_FALSE(vm().isOpen(ViewKeys::CREATE_GAME));

    // Reopened: the options are cleared and the start is computed anew.
    openFor(1000, 5000, 20000);
    EXPECT_FALSE(h.find<platform::ui::Check>("createGameQuick")->isSelected());
    EXPECT_FALSE(h.find<platform::ui::Check>("createGameGosterge")->isSelected());
    // A tenth of 20000 chips lies between 1000 and the middle, 3000, so neither limit applies.
    EXPECT_DOUBLE_EQ(slider().value(), 2000);
    ASSERT_TRUE(h.tap(*h.find("createGameSecure")));
    ASSERT_TRUE(tapOk());
    ASSERT_EQ(sent("aae").size(), 2u);
    EXPECT_EQ(sent("aae")[1]["isSecure"], true);
    EXPECT_EQ(sent("aae")[1]["gameCost"], 2000);
}

TEST_F(CreateGameTest, NothingIsSentOutsideTheBoundsOrWithoutARoom) {
    // The room's bounds inverted: the slider can only show the minimum, which the room refuses.
    openFor(5000, 1000, 1e6);
    ASSERT_TRUE(tapOk());
    EXPECT_TRUE(sent("aae").empty());
    EXPECT_TRUE(vm().isOpen(ViewKeys::CREATE_GAME)) << "an ignored OK leaves it open";
    // A touch on the backdrop does nothing either.
    h.press({2, 300});
    h.release({2, 300});
    EXPECT_TRUE(vm().isOpen(ViewKeys::CREATE_GAME));

    // In turn: no bounds at all, a minimum sent as text, and no maximum. None is usable, so OK
    // must send nothing even though the player has plenty of chips.
    for (auto [min, max] : {std::pair<Json, Json>{nullptr, nullptr}, {"1000", 5000}, {1000, nullptr}}) {
        SCOPED_TRACE(min.dump() + " " + max.dump());
        openFor(min, max, 1e6);
        ASSERT_TRUE(tapOk());
        EXPECT_TRUE(sent("aae").empty());
    }
    model<Lobby>().setRoomId(999);  // no such room
    // Reopened by hand, since openFor() would set the room back to 5.
    vm().closeView(ViewKeys::CREATE_GAME);
    h.advanceFrames(1);
    vm().openView(ViewKeys::CREATE_GAME);
    h.advanceFrames(1);
    ASSERT_TRUE(tapOk());
    EXPECT_TRUE(sent("aae").empty());
    ASSERT_TRUE(h.tap(*h.find("createGameClose")));
    EXPECT_FALSE(vm().isOpen(ViewKeys::CREATE_GAME));
}

}  // namespace
}  // namespace okey::testing
