// Each lobby screen drawn by the software renderer at the two common screen shapes, written to
// the screenshot folder for a person to look at.
#include <filesystem>

#include "LobbyScreenFixture.h"
#include "platform/assets/ImageCodec.h"
#include "platform/sdl/HeadlessScreen.h"
#include "models/UserFriends.h"
#include "utils/DailyBonusUtils.h"

namespace okey::testing {
namespace {

// Each test fills the models or sends a server reply, opens its views and ends in shoot(), which
// settles the screen, reads back the drawn pixels and saves them as a PNG. The pictures are
// compared with nothing; a test fails when a step on the way does, such as a tap, the width of the
// capture or the save. SetUp() has to put the renderer in place before the app starts, and
// TearDown() takes it away before the app ends. The size pair from GetParam() sets the screen and
// ends the file name.
class LobbyPictures : public LobbyScreenFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [w, hgt] = GetParam();
        // From the start, so the app's background fills the screen and the popup backdrop
        // drawn at start-up has something to draw on.
        h.setScreenSize(w, hgt);
        screen_ = std::make_unique<platform::sdl::HeadlessScreen>(w, hgt);
        ASSERT_TRUE(screen_->ok());
        platform::display::TextField::setTextRasterizer(screen_->text());
        h.setRenderer(&screen_->renderer());
        LobbyScreenFixture::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failed start-up must
        // be checked for here before the models are touched.
        if (HasFatalFailure()) return;
        // The level is a zero-based place in this table: setLevel(1) takes the second entry, so
        // the badge shows level 7.
        Experience::levels = Json::array({Json{{"id", 1}}, Json{{"id", 7}}});
        model<User>().setLevel(1);
        model<User>().setChips(1234567);
        model<Lobby>().setNumOnline(4821);
        // Set after the base SetUp(), which writes 10000 here and would undo an earlier value.
        UserInfo::myChips = 1234567;
        UserInfo::userName = "Zeynep A.";
    }
    // The harness and TextField hold plain pointers into screen_, so both are cleared before it is
    // destroyed.
    void TearDown() override {
        h.setRenderer(nullptr);
        platform::display::TextField::setTextRasterizer(nullptr);
        screen_.reset();
        LobbyScreenFixture::TearDown();
    }
    // For "daily" at 960 by 640 the file is lobby_daily_960x640.png. A failed assertion in here
    // ends only shoot(); the calling test goes on to its next line.
    void shoot(const std::string& name) {
        h.advanceFrames(2);
        const auto shot = h.capture();
        const auto [w, hgt] = GetParam();
        ASSERT_EQ(shot.width, w);
        std::filesystem::create_directories(KESTROVA_SCREENSHOT_DIR);
        EXPECT_TRUE(platform::assets::savePng(shot, std::string(KESTROVA_SCREENSHOT_DIR) + "/lobby_" + name + "_" +
                                                        std::to_string(w) + "x" + std::to_string(hgt) + ".png"));
    }
    // The seven rooms ask for 1,000 to 7,000 chips, and the third has a name long enough to show
    // how a card handles overflow. The row starts its slide 0.3 s after the first rooms arrive, so
    // the 1.5 s wait pictures it at rest.
    void lobbyPage() {
        vm().openView(ViewKeys::FOOTER);
        vm().openView(ViewKeys::ROOM_LIST);
        h.advanceFrames(1);
        Json list = rooms(7, 40, 1000);
        list[0]["name"] = "Acemi Salonu";
        list[1]["name"] = "Çaylaklar";
        list[2]["name"] = "Usta Ağası Odası Çok Uzun Bir Ad";
        roomsArrive(list, 2000);
        h.advance(1.5);
    }

    std::unique_ptr<platform::sdl::HeadlessScreen> screen_;
};

TEST_P(LobbyPictures, RoomListWithFooter) {
    lobbyPage();
    shoot("roomlist");
}

TEST_P(LobbyPictures, TableList) {
    Json list = rooms(6, 40);
    list[1]["name"] = "Çaylaklar Salonu";
    model<Lobby>().setRooms(list);
    model<Lobby>().setRoomId(2);
    vm().openView(ViewKeys::FOOTER);
    vm().openView(ViewKeys::GAME_LIST);
    h.advanceFrames(1);
    Json tables = Json::array();
    const char* names[] = {"Ayşe K.", "Mehmet Ö.", "Şükrü Çağlayan", "Gül İ.", "Ali", "Zeynep A.", "Oğuz T.", "İlkay"};
    // Mixes the states a table can show: at i = 6 the table has id 7, costs 3,500, is quick, has
    // two users and is one of the two active ones.
    for (int i = 0; i < 8; ++i)
        tables.push_back({{"id", i + 1},
                          {"name", names[i]},
                          {"gameCost", 500 * (i + 1)},
                          {"isQuick", i % 2 == 0},
                          {"userCount", i % 4},
                          {"isActive", i >= 6}});
    serverSays({{"k", "aaf"}, {"gameList", tables}, {"waitingCount", 10}, {"playingCount", 20}});
    shoot("gamelist");
}

TEST_P(LobbyPictures, CreateTablePopup) {
    model<Lobby>().setRooms(Json::array({Json{{"id", 2}, {"name", "Oda"}, {"mincost", 1000}, {"maxcost", 50000}}}));
    model<Lobby>().setRoomId(2);
    vm().openView(ViewKeys::FOOTER);
    vm().openView(ViewKeys::GAME_LIST);
    vm().openView(ViewKeys::CREATE_GAME);
    h.advanceFrames(1);
    // A tap that misses ends the test before shoot(), so the popup is never pictured without the
    // quick option tapped.
    ASSERT_TRUE(h.tap(*h.find("createGameQuick")));
    shoot("creategame");
}

TEST_P(LobbyPictures, LeaderboardPanel) {
    // The friends' column ranks the player among his friends by chips, here 9,000,000, then
    // 1,234,567, then 500. That order is made once, so the amounts must be in place before the
    // panel opens.
    UserInfo::myChips = 1234567;
    model<UserFriends>().initFriends(Json::parse(R"({
        "online": [{"name": "Ali Veli Can", "uid": "2001", "chips": 500, "fType": 0, "status": 1}],
        "offline": [{"name": "Ayşe Gül Öztürk", "uid": "2002", "chips": 9000000, "fType": 0, "lastSeen": "dün"}]})"));
    lobbyPage();
    vm().openView(ViewKeys::LEADERBOARD, std::string(ViewKeys::ROOM_LIST));
    // Long enough for the slide up to end, so the panel is pictured at rest.
    h.advance(0.6);
    Json players = Json::array();
    const char* names[] = {"Şahin Çelik", "İpek Yıldız Ünal", "Oğuzhan", "Gökçe Nur Şen", "Ümit Ağa", "Can"};
    // Amounts fall from 9.8 billion through 4.9 billion to about 1.63 billion, widths a leader's
    // row must hold; the third also has a fraction.
    for (int i = 0; i < 6; ++i)
        players.push_back({{"uid", std::to_string(i)}, {"name", names[i]}, {"chips", 9.8e9 / (i + 1)}});
    serverSays({{"k", "aap"}, {"players", players}});
    shoot("leaderboard");
}

TEST_P(LobbyPictures, DailyBonusPopup) {
    DailyBonusUtils::DAILY_BONUSES = std::vector<double>{1000, 2000, 3500, 5000, 7500};
    model<User>().dailyDay = 3;
    model<User>().friendCount = 4;
    vm().openView(ViewKeys::FOOTER);
    vm().openView(ViewKeys::DAILY);
    h.advance(1);
    shoot("daily");
    // The bonuses are static and would carry over into later tests. This runs even when an
    // assertion in shoot() fails, since that leaves only shoot().
    DailyBonusUtils::reset();
}

TEST_P(LobbyPictures, WelcomePopup) {
    lobbyPage();
    vm().openView(ViewKeys::WELCOME);
    shoot("welcome");
}

// The name function ends each test's name with its shape, as in RoomListWithFooter/960x640, so one
// shape can be picked with a filter. Six tests at two shapes give twelve pictures.
INSTANTIATE_TEST_SUITE_P(Shapes, LobbyPictures, ::testing::Values(std::pair{960, 640}, std::pair{1136, 640}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace okey::testing
