// The room list on the whole app: the refresh on the frame clock, the slide-in, the chip gate,
// the join and its reply, the badge, and room lists the server should never send.
#include "LobbyScreenFixture.h"
#include "constants/LoaderLock.h"
#include "utils/LoaderUtils.h"
#include "platform/ui/List.h"
#include "views/roomlist/VRoomList.h"

namespace okey::testing {
namespace {

class RoomListTest : public LobbyScreenFixture {
protected:
    VRoomList& list() { return view<VRoomList>(ViewKeys::ROOM_LIST); }
    VRoomList::RoomRow& row() { return list().row(); }
    // Opens the room list and lets the first rooms slide in to rest.
    void openWithRooms(Json rooms) {
        vm().openView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
        roomsArrive(std::move(rooms));
        h.advance(1.4);
    }
    bool tapCard(int index) {
        row().scrollToIndex(index);
        h.advanceFrames(1);
        auto* card = row().rendererAt(index);
        return card && h.tap(*card);
    }
};

TEST_F(RoomListTest, AsksForTheLoaderUntilTheRoomsComeAndShowsNone) {
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    const std::string* asked = LoaderUtils::instance().asked(LoaderLock::GET_ROOM_LIST);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(*asked, "Odalar Yükleniyor");
    roomsArrive(rooms(2));
    EXPECT_EQ(LoaderUtils::instance().asked(LoaderLock::GET_ROOM_LIST), nullptr);
    EXPECT_FALSE(vm().isOpen(ViewKeys::LOADER));
}

TEST_F(RoomListTest, AsksForRoomsAtOnceAndEveryTenSecondsOnlyWhileShown) {
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    ASSERT_EQ(sent("aai").size(), 1u);
    EXPECT_EQ(sent("aai")[0].size(), 2u) << "only k and ts";
    h.advance(9.9);
    EXPECT_EQ(sent("aai").size(), 1u);
    h.advance(0.2);
    EXPECT_EQ(sent("aai").size(), 2u);
    h.advance(10);
    EXPECT_EQ(sent("aai").size(), 3u);
    // In the background the frame clock stands still: no request however long.
    h.background(60);
    EXPECT_EQ(sent("aai").size(), 3u);
    h.advance(10);
    EXPECT_EQ(sent("aai").size(), 4u);
    // Another page replaces it: the timer ends with it.
    vm().openView(ViewKeys::GAME);
    h.advance(35);
    EXPECT_EQ(sent("aai").size(), 4u);
}

TEST_F(RoomListTest, FirstRoomsSlideInAndTapsWaitForTheRow) {
    UserInfo::myChips = 1e9;
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    auto* title = h.find("roomListTitle");
    EXPECT_FALSE(h.shown(&row()));
    EXPECT_FALSE(h.shown(title));
    roomsArrive(rooms(6));
    h.advance(0.2);
    EXPECT_FALSE(h.shown(&row())) << "the row waits 0.3 s";
    h.advance(0.3);
    EXPECT_TRUE(h.shown(&row()));
    EXPECT_TRUE(h.shown(title));
    ASSERT_NE(row().rendererAt(0), nullptr);
    (void)h.tap(*row().rendererAt(0));  // reaches the stage: the sliding row takes no touches
    EXPECT_TRUE(sent("aab").empty());
    h.advance(0.9);
    ASSERT_TRUE(tapCard(0));
    EXPECT_EQ(sent("aab").size(), 1u);

    // The card: name, the multiplied count, the minimum as an amount.
    auto* card = row().rendererAt(0);
    EXPECT_EQ(textIn(card, "roomName"), "Oda 1");
    EXPECT_EQ(textIn(card, "roomUsers"), "24 Kişi");
    EXPECT_EQ(textIn(card, "roomMinChips"), "$1,000");

    // A later list is shown in place: no second slide.
    const float x = row().x;
    roomsArrive(rooms(7));
    h.advanceFrames(1);
    EXPECT_TRUE(h.shown(&row()));
    EXPECT_FLOAT_EQ(row().x, x);
    EXPECT_EQ(row().itemCount(), 7u);
}

TEST_F(RoomListTest, ChipGateJoinsOrOffersChips) {
    struct Case {
        double chips;
        bool joins;
    };
    for (const Case c : {Case{3000, true}, Case{2999, false}}) {
        SCOPED_TRACE(c.chips);
        socket->clearWritten();
        sound.plays.clear();
        vm().closeView(ViewKeys::BUY_CHIPS);
        recorded(ViewKeys::BUY_CHIPS).opened.clear();
        UserInfo::myChips = c.chips;
        openWithRooms(rooms(3));  // room 3 asks for 3,000
        ASSERT_TRUE(tapCard(2));
        if (c.joins) {
            ASSERT_EQ(sent("aab").size(), 1u);
            EXPECT_EQ(sent("aab")[0]["room"], 3);
            EXPECT_EQ(sent("aab")[0].size(), 3u) << sent("aab")[0].dump();
            EXPECT_EQ(model<Lobby>().joiningRoomId(), 3);
            EXPECT_EQ(clicks(), 1);
            EXPECT_FALSE(vm().isOpen(ViewKeys::BUY_CHIPS));
            // The selection is cleared at once: the same card again sends again.
            ASSERT_TRUE(tapCard(2));
            EXPECT_EQ(sent("aab").size(), 2u);
        } else {
            EXPECT_TRUE(sent("aab").empty());
            EXPECT_EQ(clicks(), 0);
            ASSERT_TRUE(vm().isOpen(ViewKeys::BUY_CHIPS));
            const auto& opened = recorded(ViewKeys::BUY_CHIPS).opened;
            ASSERT_FALSE(opened.empty());
            const auto* text = std::any_cast<std::string>(&opened.back());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, "Bu odaya girmek için $3,000 Çipiniz Olmalı.");
        }
        EXPECT_EQ(row().selectedIndex(), -1);
        vm().closeView(ViewKeys::BUY_CHIPS);
        vm().closeView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
    }
}

// Two taps before the first reply: each reply answers its own request, so a refused second
// join never moves the player out of the room the server put him in.
TEST_F(RoomListTest, OverlappingJoinsEachTakeTheirOwnReply) {
    openWithRooms(rooms(3));
    ASSERT_TRUE(tapCard(0));
    ASSERT_TRUE(tapCard(1));
    ASSERT_EQ(sent("aab").size(), 2u);
    serverSays({{"k", "aab"}, {"result", 0}});
    EXPECT_EQ(model<Lobby>().roomId(), 1);
    serverSays({{"k", "aab"}, {"result", 1003}});
    EXPECT_EQ(model<Lobby>().roomId(), 1);
    EXPECT_EQ(dialogTitle(), "Oda Dolu");
    EXPECT_EQ(model<Lobby>().pendingJoins(), 0u);
}

TEST_F(RoomListTest, RowKeepsThePlayersScrollAcrossRefreshAndReopening) {
    openWithRooms(rooms(12));
    row().setHorizontalScrollPosition(200);
    roomsArrive(rooms(12));
    EXPECT_FLOAT_EQ(row().horizontalScrollPosition(), 200);
    vm().openView(ViewKeys::GAME);
    openWithRooms(rooms(12));
    EXPECT_FLOAT_EQ(row().horizontalScrollPosition(), 200);
    // A shorter list holds the position within its own end.
    roomsArrive(rooms(2));
    EXPECT_LE(row().horizontalScrollPosition(), row().maxHorizontalScrollPosition());
}

TEST_F(RoomListTest, BadgeNameLevelAndProfileButton) {
    Experience::levels = Json::array({Json{{"id", 1}}, Json{{"id", 12}}});
    model<User>().setLevel(1);
    struct Case {
        const char* name;
        const char* shown;
    };
    for (const Case c : {Case{"Gülşen Öz.", "Gülşen Öz."}, Case{"Gülşen Özkı", "Gülşen Ö.."}}) {
        UserInfo::userName = c.name;
        UserInfo::profileUpdated = true;
        vm().openView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
        EXPECT_EQ(h.text(h.find("roomListName")), c.shown);
        EXPECT_EQ(h.text(h.find("roomListLevel")), "Seviye 12");
        vm().closeView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
    }
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    socket->clearWritten();
    ASSERT_TRUE(h.tap(*h.find("roomListProfile")));
    ASSERT_EQ(sent("aas").size(), 1u);
    EXPECT_EQ(sent("aas")[0]["uid"], "1001");
    EXPECT_EQ(clicks(), 1);
}

TEST_F(RoomListTest, BackKeyAsksToLeaveUnlessTheBuyChipsPopupIsUp) {
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    raise(AppEvent::PRESSED_BACK);
    EXPECT_EQ(dialogTitle(), "Çıkış");
    vm().closeView(ViewKeys::DIALOG);
    vm().openView(ViewKeys::BUY_CHIPS);
    raise(AppEvent::PRESSED_BACK);
    EXPECT_EQ(dialogTitle(), "");
}

// Fields missing or of the wrong type, counts negative or huge, thousands of rooms: the row
// shows what it can with a handful of recycled cards and never falls over.
TEST_F(RoomListTest, HostileRoomListsRenderAndNeverCrash) {
    UserInfo::myChips = 1e12;
    Json odd = Json::array({
        Json{{"id", 1}},
        Json{{"id", "2"}, {"name", 42}, {"users", "many"}, {"minchips", nullptr}},
        Json{{"id", -5}, {"name", "Eksi"}, {"users", -30}, {"minchips", -100}},
        Json{{"id", 4}, {"name", std::string(400, 'x')}, {"users", 1e300}, {"minchips", -1e300}},
        Json{{"id", 1e20}, {"name", "Dev"}, {"users", 3}},
        Json::array(),
        7,
        nullptr,
    });
    openWithRooms(odd);
    EXPECT_EQ(row().itemCount(), 5u);
    EXPECT_EQ(textIn(row().rendererAt(0), "roomUsers"), "");
    EXPECT_EQ(textIn(row().rendererAt(1), "roomName"), "");
    EXPECT_EQ(textIn(row().rendererAt(2), "roomUsers"), "-30 Kişi");
    for (int i = 0; i < 5; ++i) {
        if (!tapCard(i)) continue;
        h.advanceFrames(1);
    }
    // Only the rooms with a usable id were asked for.
    std::vector<int> asked;
    for (const auto& m : sent("aab")) asked.push_back(m["room"].get<int>());
    EXPECT_EQ(asked, (std::vector<int>{1, 4}));

    roomsArrive(rooms(5000));
    EXPECT_EQ(row().itemCount(), 5000u);
    EXPECT_LT(row().rendererCount(), 20u);
    row().setHorizontalScrollPosition(row().maxHorizontalScrollPosition());
    h.advanceFrames(1);
    EXPECT_EQ(textIn(row().rendererAt(4999), "roomName"), "Oda 5000");
    // Not a list at all: the last list stays.
    serverSays({{"k", "aai"}, {"result", 0}, {"rooms", "none"}});
    EXPECT_EQ(row().itemCount(), 5000u);
}

}  // namespace
}  // namespace okey::testing
