// The table list on the whole app: the refresh for the room taken at opening, the order of the
// tiles and their seat marks, joining, leaving, and table lists the server should never send.
#include <algorithm>

#include "LobbyScreenFixture.h"
#include "constants/LoaderLock.h"
#include "utils/LoaderUtils.h"
#include "platform/ui/List.h"
#include "views/gamelist/VGameList.h"

namespace okey::testing {
namespace {

// Drives the page from both ends: replies are fed in through serverSays and the requests it writes
// are read back by their k value.
class GameListTest : public LobbyScreenFixture {
protected:
    // The create popup is replaced by a recording view. The rooms and the current room must be in
    // the model before openPage, because the page asks for its tables as it opens.
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        vm().mapViewClass<RecordingView>(ViewKeys::CREATE_GAME);
        Json list = rooms(6);
        list[2]["users"] = 10;
        model<Lobby>().setRooms(list);  // the third is shown as 24
        model<Lobby>().setRoomId(3);
    }
    VGameList::TableGrid& grid() { return view<VGameList>(ViewKeys::GAME_LIST).grid(); }
    void openPage() {
        vm().openView(ViewKeys::GAME_LIST);
        h.advanceFrames(1);
    }
    // The arguments are Json and not numbers or lists, so a test can also send values of the wrong
    // type.
    void tablesArrive(Json tables, Json waiting = 1, Json playing = 2) {
        serverSays(
            {{"k", "aaf"}, {"gameList", std::move(tables)}, {"waitingCount", waiting}, {"playingCount", playing}});
    }
    static Json table(int id, double users, bool active, bool quick = false) {
        return {{"id", id},           {"name", "Masa " + std::to_string(id)},
                {"gameCost", 500},    {"isQuick", quick},
                {"userCount", users}, {"isActive", active}};
    }
    // The tile at `index`, brought into view.
    platform::ui::ItemRendererBase* tile(int index) {
        // The grid keeps tiles only for what is in view, so an index far off has no renderer until
        // it is scrolled to and a frame has passed.
        grid().scrollToIndex(index);
        h.advanceFrames(1);
        return grid().rendererAt(index);
    }
    // Joins the numbers of the seat marks on show in seat order: marks 0 and 1 give "01", and a
    // tile with none gives an empty string.
    std::string marks(int index) {
        auto* t = tile(index);
        std::string out;
        for (int s = 0; s < 4; ++s)
            if (h.shown(nodeIn(t, "seat" + std::to_string(s)))) out += std::to_string(s);
        return out;
    }
};

TEST_F(GameListTest, AsksForTheRoomsTablesAtOnceAndEveryTenSecondsWhileShown) {
    openPage();
    EXPECT_EQ(h.text(h.find("gameListTitle")), "Oda 3");
    ASSERT_EQ(sent("aaf").size(), 1u);
    EXPECT_EQ(sent("aaf")[0]["room"], 3);
    EXPECT_EQ(sent("aaf")[0].size(), 3u) << sent("aaf")[0].dump();
    // Just past one interval, so exactly one repeat joins the request made at opening.
    h.advance(10.05);
    EXPECT_EQ(sent("aaf").size(), 2u);
    // Forty seconds would hold four repeats; the count stays at 2, so none is sent in the
    // background and none is made up for afterwards.
    h.background(40);
    EXPECT_EQ(sent("aaf").size(), 2u);
    // The loader is asked for until the tables come; none is shown.
    const std::string* asked = LoaderUtils::instance().asked(LoaderLock::GET_GAME_LIST);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(*asked, "Oyunlar yükleniyor...");
    // The header shows the room's count from the room list, not the tables reply's.
    tablesArrive(Json::array({table(1, 2, false)}), 40, 50);
    EXPECT_EQ(LoaderUtils::instance().asked(LoaderLock::GET_GAME_LIST), nullptr);
    EXPECT_FALSE(vm().isOpen(ViewKeys::LOADER));
    EXPECT_EQ(h.text(h.find("gameListCount")), "24 Kişi");
    // With the game view open, thirty seconds pass without one of the three repeats that would
    // have been due.
    vm().openView(ViewKeys::GAME);
    h.advance(30);
    EXPECT_EQ(sent("aaf").size(), 2u);
}

TEST_F(GameListTest, WaitingTablesFirstWithAMarkPerFreeSeat) {
    openPage();
    // Table 1 arrives first but has started, so it ends last. Of the two waiting tables, table 3
    // with one player comes before table 2 with three. The order is checked in the model first and
    // then on the tiles.
    tablesArrive(Json::array({table(1, 1, true), table(2, 3, false), table(3, 1, false)}));
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) order.push_back(model<Lobby>().games()[i]["id"].get<int>());
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(textIn(tile(0), "tableName"), "Masa 3");
    EXPECT_EQ(textIn(tile(2), "tableName"), "Masa 1");

    struct Case {
        Json users;
        bool active;
        const char* marks;  // seat marks shown: 0 bottom, 1 right, 2 top, 3 left
    };
    // The marks follow a pattern for each count and are not taken away one by one: one player
    // clears mark 0, yet three players leave only mark 0. Counts out of range are held to it: -1
    // shows as an empty table, 5 and 1e300 as full ones, though 1e300 fits no integer type. Null
    // and the string "2" count as nobody seated. A started table shows no marks even with three
    // seats free.
    const Case cases[] = {{0, false, "0123"},       {1, false, "123"},    {2, false, "01"},    {3, false, "0"},
                          {4, false, ""},           {5, false, ""},       {-1, false, "0123"}, {1e300, false, ""},
                          {nullptr, false, "0123"}, {"2", false, "0123"}, {1, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.users.dump() + (c.active ? " started" : " waiting"));
        // The helper takes only a number for the users, so the case's raw value is written over
        // it.
        Json t = table(9, 0, c.active);
        t["userCount"] = c.users;
        tablesArrive(Json::array({t}));
        EXPECT_EQ(marks(0), c.marks);
    }
    // A started table: the grey texts; the kind label stays white.
    tablesArrive(Json::array({table(4, 1, true, true)}));
    auto* started = dynamic_cast<platform::display::Sprite*>(tile(0));
    auto* name = dynamic_cast<platform::display::TextField*>(nodeIn(started, "tableName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->color().toRgb(), 0xB6B6B6u);
    // The last argument of table() set isQuick, which is what gives this label.
    EXPECT_EQ(textIn(started, "tableKind"), "Seri");
    EXPECT_EQ(textIn(started, "tableCost"), "$500");
}

TEST_F(GameListTest, TapJoinsAWaitingTableAndExplainsAStartedOne) {
    openPage();
    tablesArrive(Json::array({table(7001, 2, false), table(7002, 3, true)}));
    socket->clearWritten();
    ASSERT_TRUE(h.tap(*tile(0)));
    ASSERT_EQ(sent("aac").size(), 1u);
    const Json join = sent("aac")[0];
    EXPECT_EQ(join["game"], 7001);
    EXPECT_EQ(join["isVelmor"], false);
    EXPECT_EQ(join.size(), 4u) << "no pos, no autoJoin: " << join.dump();
    // Set by the tap alone: no reply to the join has been fed in yet.
    EXPECT_EQ(UserInfo::currentGameId, 7001);
    EXPECT_EQ(clicks(), 1);
    // The tile stays selected: tapping it again sends nothing until the selection changes.
    ASSERT_TRUE(h.tap(*tile(0)));
    EXPECT_EQ(sent("aac").size(), 1u);

    // A started table opens a dialog in place of a request, so the join count stays at 1.
    ASSERT_TRUE(h.tap(*tile(1)));
    EXPECT_EQ(dialogTitle(), "Oyun Başlamış");
    EXPECT_EQ(h.text(h.find("dialogMessage")), VGameList::STARTED_MESSAGE);
    EXPECT_EQ(sent("aac").size(), 1u);
    vm().closeView(ViewKeys::DIALOG);
    // The selection outlives the closed dialog, so this second tap on the same tile brings up no
    // new one.
    ASSERT_TRUE(h.tap(*tile(1)));
    EXPECT_EQ(dialogTitle(), "");

    // A new tables reply clears the selection: the same tile works again.
    tablesArrive(Json::array({table(7001, 2, false)}));
    ASSERT_TRUE(h.tap(*tile(0)));
    EXPECT_EQ(sent("aac").size(), 2u);
}

TEST_F(GameListTest, BackButtonAndKeyLeaveTheRoomAndTheReplyOpensTheRoomList) {
    openPage();
    // Opened over the page so that leaving the room has a popup to close.
    vm().openView(ViewKeys::CREATE_GAME);
    raise(AppEvent::PRESSED_BACK);
    ASSERT_EQ(sent("aal").size(), 1u);
    EXPECT_EQ(sent("aal")[0].size(), 2u);
    serverSays({{"k", "aal"}, {"result", 0}});
    EXPECT_TRUE(vm().isOpen(ViewKeys::ROOM_LIST));
    EXPECT_FALSE(vm().isOpen(ViewKeys::GAME_LIST));
    EXPECT_FALSE(vm().isOpen(ViewKeys::CREATE_GAME)) << "no create popup for a room already left";

    openPage();
    ASSERT_TRUE(h.tap(*h.find("gameListBack")));
    // Counts add up over the test: the key gave the first request and the button gives the second.
    EXPECT_EQ(sent("aal").size(), 2u);
    vm().openView(ViewKeys::BUY_CHIPS);
    raise(AppEvent::PRESSED_BACK);
    EXPECT_EQ(sent("aal").size(), 2u) << "the buy-chips popup keeps the key";
    vm().closeView(ViewKeys::BUY_CHIPS);
    // A panel sliding up over the page will bring this page back: the room is not left.
    vm().openView(ViewKeys::LEADERBOARD, std::string(ViewKeys::GAME_LIST));
    h.advanceFrames(1);
    raise(AppEvent::PRESSED_BACK);
    EXPECT_EQ(sent("aal").size(), 2u);
}

TEST_F(GameListTest, WithoutACurrentRoomNothingIsAskedButBackStillLeaves) {
    // The list holds six rooms and none has this id, so the lobby finds no current room.
    model<Lobby>().setRoomId(77);
    openPage();
    // Long enough for the request at opening and two repeats, none of which may go out without a
    // room.
    h.advance(25);
    EXPECT_TRUE(sent("aaf").empty());
    const auto& log = LogTracker::instance().lines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l == "ERROR [VGameList] Room is null at updateRoom!"; }));
    ASSERT_TRUE(h.tap(*h.find("gameListBack")));
    EXPECT_EQ(sent("aal").size(), 1u);
}

TEST_F(GameListTest, HostileTableListsRenderAndNeverCrash) {
    openPage();
    // Of the six entries only the three objects become tiles, however wrong their fields are; the
    // number, the null and the array are dropped.
    Json odd = Json::array({Json{{"id", 1}}, Json{{"id", "x"}, {"name", 5}, {"gameCost", "lots"}, {"isActive", "yes"}},
                            Json{{"id", 3}, {"gameCost", -1e300}, {"userCount", -1e300}, {"isQuick", 1}}, 42, nullptr,
                            Json::array({1, 2})});
    tablesArrive(odd, "a", nullptr);
    EXPECT_EQ(grid().itemCount(), 3u);
    EXPECT_EQ(h.text(h.find("gameListCount")), "24 Kişi");
    // The result of each tap is ignored: the point is that tiles with missing or mistyped fields
    // can be tapped at all.
    for (int i = 0; i < 3; ++i) (void)h.tap(*tile(i));
    // A value that is no list empties the grid; the three earlier tiles do not stay.
    tablesArrive("not a list");
    EXPECT_EQ(grid().itemCount(), 0u);
    Json many = Json::array();
    // Mixes 0 to 4 players and starts every seventh table, so the sorting has real work at this
    // size.
    for (int i = 0; i < 6000; ++i) many.push_back(table(i, i % 5, i % 7 == 0));
    tablesArrive(many);
    EXPECT_EQ(grid().itemCount(), 6000u);
    // Tiles are made for the visible part and not for each table, which keeps a list of 6000
    // affordable.
    EXPECT_LT(grid().rendererCount(), 40u);
    // At the far right end the last table, index 5999, must have a tile once a frame has passed.
    grid().setHorizontalScrollPosition(grid().maxHorizontalScrollPosition());
    h.advanceFrames(1);
    EXPECT_NE(grid().rendererAt(5999), nullptr);
    // Leaving and coming back: the grid starts empty at its left end.
    vm().openView(ViewKeys::ROOM_LIST);
    h.advanceFrames(1);
    // No new reply has come since, so neither the 6000 tables nor the far-right scroll position
    // may carry over from the last visit.
    openPage();
    EXPECT_EQ(grid().itemCount(), 0u);
    EXPECT_FLOAT_EQ(grid().horizontalScrollPosition(), 0);
}

}  // namespace
}  // namespace okey::testing
