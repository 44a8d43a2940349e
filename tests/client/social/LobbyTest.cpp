/*
 * Checks how the lobby model stores rooms, tables and counts, and how it reacts to join replies.
 * Room lists and ids are set directly, while table and join replies enter through receive() and
 * reach the same model. The number of players in a room depends on both sources: the listed room's
 * adjusted count comes first, then the sums from the tables reply. The tables of cases reuse one
 * lobby, so each case sets the state it depends on.
 */
#include <cmath>
#include <limits>

#include "SocialFixture.h"

namespace okey::testing {
namespace {

class LobbyTest : public SocialFixture {};

// Builds a room list from user counts and flags. Ids are numbered from 1 in input order, so a gap
// in the result shows which room was dropped. The flag is written only when true, which leaves it
// missing from ordinary rooms.
Json rooms(const std::vector<std::pair<double, bool>>& usersAndVelmor) {
    Json list = Json::array();
    int id = 1;
    for (auto [users, velmor] : usersAndVelmor) {
        Json r = {{"id", id++}, {"name", "Oda"}, {"users", users}, {"minchips", 1000}};
        if (velmor) r["isVelmor"] = true;
        list.push_back(r);
    }
    return list;
}

// Rooms are dropped first and counted afterwards: seven with one premium leave six and are
// multiplied, six with one premium leave five and are not. A factor of 2.4 fits all the rows, with
// the product truncated: 3 gives 7.2 and so 7. The fraction is cut after multiplying, as 2.5 gives
// 6, where 2 would give 4.
TEST_F(LobbyTest, RoomListDropsPremiumRoomsAndMultipliesTheFirstSix) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, bool>> in;
        std::vector<int> ids;
        std::vector<double> users;
    };
    const std::vector<Case> cases = {
        {"seven, the second premium: six remain, all multiplied",
         {{1, false}, {50, true}, {3, false}, {5, false}, {10, false}, {0, false}, {4, false}},
         {1, 3, 4, 5, 6, 7},
         {2, 7, 12, 24, 0, 9}},
        {"six, one premium: five remain, none multiplied",
         {{1, false}, {3, false}, {5, true}, {10, false}, {7, false}, {2, false}},
         {1, 2, 4, 5, 6},
         {1, 3, 10, 7, 2}},
        {"eight: the seventh and eighth keep the server's counts",
         {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}, {7, false}, {8, false}},
         {1, 2, 3, 4, 5, 6, 7, 8},
         {2, 4, 7, 9, 12, 14, 7, 8}},
        {"exactly six, counts with fractions truncated",
         {{0, false}, {1, false}, {3, false}, {5, false}, {10, false}, {2.5, false}},
         {1, 2, 3, 4, 5, 6},
         {0, 2, 7, 12, 24, 6}},
    };
    for (const auto& c : cases) {
        lobby().setRooms(rooms(c.in));
        const Json& got = lobby().rooms();
        ASSERT_EQ(got.size(), c.ids.size()) << c.what;
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(got[i]["id"], c.ids[i]) << c.what << " #" << i;
            EXPECT_EQ(got[i]["users"].get<double>(), c.users[i]) << c.what << " #" << i;
        }
    }
}

TEST_F(LobbyTest, RoomListEdgeInputs) {
    // Before any list arrives the rooms are null, not an empty array, and lookups return a null
    // pointer.
    EXPECT_TRUE(lobby().rooms().is_null());
    EXPECT_EQ(lobby().getRoom(1), nullptr);
    EXPECT_EQ(lobby().currentRoom(), nullptr);

    // A room without the flag, or with it false, stays; entries that are not rooms go.
    lobby().setRooms(Json::array(
        {Json{{"id", 4}}, Json{{"id", 5}, {"isVelmor", false}}, 7, nullptr, Json{{"id", 6}, {"isVelmor", "yes"}}}));
    ASSERT_EQ(lobby().rooms().size(), 3u);
    EXPECT_EQ(lobby().getRoom(5)->at("id"), 5);

    // Something that is not a list leaves the last list; null clears it.
    lobby().setRooms(Json("rooms"));
    EXPECT_EQ(lobby().rooms().size(), 3u);
    lobby().setRooms(Json());
    EXPECT_TRUE(lobby().rooms().is_null());
}

TEST_F(LobbyTest, PlayersInRoomPrefersTheCurrentRoomsShownCount) {
    struct Case {
        const char* what;
        bool withRooms;
        int roomId;
        Json tablesReply;
        int expected;
    };
    // The third room is sent with 10 users and shown with 24, which wins over the reply's 1 + 2.
    // Without a listed room the sums count: 4 + 8 = 12 and 4 + 5 = 9. If either count is missing
    // or not a number the answer is 0, not the one usable count and not the 9 from the case
    // before.
    const std::vector<Case> cases = {
        {"current room is the third, sent with 10", true, 3, {{"waitingCount", 1}, {"playingCount", 2}}, 24},
        {"current room no longer listed", true, 42, {{"waitingCount", 4}, {"playingCount", 8}}, 12},
        {"no room list at all", false, 3, {{"waitingCount", 4}, {"playingCount", 5}}, 9},
        {"a count missing", false, 3, {{"waitingCount", 4}}, 0},
        {"a count of the wrong type", false, 3, {{"waitingCount", "4"}, {"playingCount", 1}}, 0},
    };
    for (const auto& c : cases) {
        // Six rooms are needed here, as a shorter list would keep the server's 10 unmultiplied.
        lobby().setRooms(c.withRooms ? rooms({{1, false}, {2, false}, {10, false}, {4, false}, {5, false}, {6, false}})
                                     : Json());
        lobby().setRoomId(c.roomId);
        Json reply = c.tablesReply;
        reply["k"] = "aaf";
        receive(reply);
        EXPECT_EQ(lobby().playersInRoom(), c.expected) << c.what;
    }
    EXPECT_EQ(count(PostEvent::GAMES_FETCHED), cases.size());
}

TEST_F(LobbyTest, TablesReplyIsStoredWhateverItsResult) {
    const Json tables = Json::array({Json{{"id", 9}, {"name", "Ali"}, {"gameCost", 500}, {"userCount", 2}}});
    receive({{"k", "aaf"}, {"result", 1}, {"gameList", tables}, {"waitingCount", 1}, {"playingCount", 2}});
    EXPECT_EQ(lobby().games(), tables);
    // A gameList that is not an array clears the stored tables instead of keeping the old ones.
    receive({{"k", "aaf"}, {"gameList", "none"}});
    EXPECT_TRUE(lobby().games().is_null());
    // Puts the tables back, so that the null after the next reply is caused by the missing key.
    receive({{"k", "aaf"}, {"gameList", tables}});
    receive({{"k", "aaf"}});
    EXPECT_TRUE(lobby().games().is_null());
    // Each of the four replies posts the event, including the one with result 1 and the two that
    // cleared the tables.
    EXPECT_EQ(count(PostEvent::GAMES_FETCHED), 4u);
}

// Result 0 moves the player from room 3 to the joining room 7 and posts the event; every other
// result leaves room 3 in place. 1007 is ignored silently, while 1004 to 1006 and a missing result
// are logged as unknown.
TEST_F(LobbyTest, JoinRoomReplyByResult) {
    struct Case {
        Json result;
        int roomIdAfter;
        const char* dialogTitle;  // nullptr: no dialog
        const char* dialogText;
        const char* buyChipsText;  // nullptr: the popup stays shut
        bool traced;
    };
    const std::vector<Case> cases = {
        {0, 7, nullptr, nullptr, nullptr, false},
        {1001, 3, "Oda Açık Değil", "Girmek istediğiniz oda kapanmış.", nullptr, false},
        {1002, 3, nullptr, nullptr, "Bu odaya girmek için $5,000 Çipiniz Olmalı.", false},
        {1003, 3, "Oda Dolu", "Odada yer yok.", nullptr, false},
        {1007, 3, nullptr, nullptr, nullptr, false},
        {1004, 3, nullptr, nullptr, nullptr, true},
        {1005, 3, nullptr, nullptr, nullptr, true},
        {1006, 3, nullptr, nullptr, nullptr, true},
        {nullptr, 3, nullptr, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result.dump());
        ViewManager::instance().closeView(ViewKeys::DIALOG);
        ViewManager::instance().closeView(ViewKeys::BUY_CHIPS);
        screen(ViewKeys::DIALOG).opened.clear();
        screen(ViewKeys::BUY_CHIPS).opened.clear();
        net.log.lines.clear();
        const auto joined = count(PostEvent::JOINED_ROOM);
        // Set again for every case, because a successful join changes the current room.
        lobby().setRoomId(3);
        lobby().setJoiningRoomId(7);

        // The cost is sent with every result, but appears only in the 1002 text, where 5000 is
        // written as $5,000.
        Json reply = {{"k", "aab"}, {"roomCost", 5000}};
        if (!c.result.is_null()) reply["result"] = c.result;
        receive(reply);

        EXPECT_EQ(lobby().roomId(), c.roomIdAfter);
        EXPECT_EQ(count(PostEvent::JOINED_ROOM) - joined, c.result == 0 ? 1u : 0u);
        const auto shown = dialogs();
        ASSERT_EQ(shown.size(), c.dialogTitle ? 1u : 0u);
        if (c.dialogTitle) {
            EXPECT_EQ(shown[0].title, c.dialogTitle);
            EXPECT_EQ(shown[0].message, c.dialogText);
            EXPECT_EQ(shown[0].acceptLabel, "Tamam");
            EXPECT_EQ(shown[0].declineLabel, "");
        }
        const auto& buy = screen(ViewKeys::BUY_CHIPS).opened;
        ASSERT_EQ(buy.size(), c.buyChipsText ? 1u : 0u);
        if (c.buyChipsText) {
            EXPECT_EQ(std::any_cast<std::string>(buy[0]), c.buyChipsText);
        }
        EXPECT_EQ(net.log.contains("Unknown result code: "), c.traced);
    }
}

// Fractions are cut towards zero, so -2.5 becomes -2. The largest int is kept, but values beyond
// the range, NaN and infinity become 0 and are not clamped. Converting such a double to int
// directly is undefined in C++, so the range has to be checked before the conversion.
TEST_F(LobbyTest, IntegerMembersKeepTheWholePartAndNeverOverflow) {
    const std::vector<std::pair<double, int>> cases = {
        {3.9, 3},
        {-2.5, -2},
        {0, 0},
        {2147483647, 2147483647},
        {1e12, 0},
        {-1e12, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (auto [in, out] : cases) {
        lobby().setRoomId(in);
        lobby().setNumOnline(in);
        lobby().setJoiningRoomId(in);
        EXPECT_EQ(lobby().roomId(), out) << in;
        EXPECT_EQ(lobby().numOnline(), out) << in;
        EXPECT_EQ(lobby().joiningRoomId(), out) << in;
    }
}

}  // namespace
}  // namespace okey::testing
