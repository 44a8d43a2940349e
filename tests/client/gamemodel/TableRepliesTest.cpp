// The table reply and push commands: what each refusal shows, and input from the server that is
// malformed, which is dropped with a log line and never reaches anything it could index.
#include "GameModelFixture.h"
#include "utils/BlacklistUtils.h"
#include "objects/GostergeInfo.h"

namespace okey::test {
namespace {

// Sends replies and pushes, both proper and malformed, and checks what reaches the player as
// dialog, popup or notice, what goes back through the socket, and what stays unchanged. Most tests
// run a table of cases through one loop that clears views, records or the table first, so that no
// case sees what another left behind. Tests that read sent messages connect the net first. Some
// state outlives a single test, such as GameVars and the blacklist singleton, and is set or reset
// by hand.
class TableReplies : public GameModelFixture {};

// Result -> dialog (title and text), buy-chips popup (text), table message, or nothing.
TEST_F(TableReplies, EachRefusalShowsItsOwnDialogPopupOrMessage) {
    struct Case {
        Json message;
        std::string title, text;  // dialog; title "" and text set: buy-chips popup
        std::string notice;       // table message
    };
    const std::string sorry = "Üzgünüz";
    // The command decides before the result code does: 1001 is a popup for aae, a closed table for
    // aac, a taken seat for aam and nothing for bae. An unlisted code, or no result at all, shows
    // nothing, so a missing result must not be read as success or as some refusal. The messages
    // carry no amount, so the $12,500 in two of the texts is formatted from the client's own
    // chips.
    const std::vector<Case> cases = {
        {{{"k", "aae"}, {"result", 1001}}, "", "Masa Açmak İçin Yeterli Çipiniz Yok.", ""},
        {{{"k", "aae"}, {"result", 1012}}, "", "Masa Açmak İçin Yeterli Çipiniz Yok.", ""},
        {{{"k", "aae"}, {"result", 1011}},
         "Uyarı",
         "Hile/Şirket Riski Sebebiyle Sahip Olduğunuz $12,500 Çip'le Bu Odada Masa Açamazsınız.",
         ""},
        {{{"k", "aae"}, {"result", 1006}}, "Yetersiz Velmor Çip", "Masa Açmak İçin yeterli velmor Çipiniz yok.", ""},
        {{{"k", "aae"}, {"result", 1013}}, "", "", ""},
        {{{"k", "aae"}}, "", "", ""},
        {{{"k", "aac"}, {"result", 1001}}, "Masa Açık Değil", "Girmek istediğiniz masa kapanmış.", ""},
        {{{"k", "aac"}, {"result", 1002}}, "", "Girmek istediğiniz masa için yeterli çipiniz yok.", ""},
        {{{"k", "aac"}, {"result", 1104}}, "", "Girmek istediğiniz masa için yeterli çipiniz yok.", ""},
        {{{"k", "aac"}, {"result", 1007}}, "", "", ""},
        {{{"k", "aac"}, {"result", 1014}}, "", "", ""},
        {{{"k", "aam"}, {"result", 1}}, "Oyun Kapanmış", "Oyun kapanmış, oyun listesine döndünüz.", ""},
        {{{"k", "aam"}, {"result", 1001}}, sorry, "Oturmak istediğiniz pozisyon dolu.", ""},
        {{{"k", "aam"}, {"result", 1002}}, sorry, "Zaten oturmuşsunuz.", ""},
        {{{"k", "aam"}, {"result", 1003}},
         sorry,
         "Masadaki oyun başlamış. Lütfen oturmak için oyunun bitmesini bekleyin.",
         ""},
        {{{"k", "aam"}, {"result", 1005}}, sorry, "Masada sizinle aynı IP adresine sahip biri oturmakta.", ""},
        {{{"k", "aam"}, {"result", 1006}}, sorry, "Masaya oturmak için yeterli çipiniz bulunmamaktadır.", ""},
        {{{"k", "aam"}, {"result", 1008}},
         "Uyarı",
         "Hile/Şirket Riski Sebebiyle Sahip Olduğunuz $12,500 Çip'le Bu Odada Masaya Seyirci Olarak Katılabilir, "
         "Ancak Masaya Oturamazsınız.",
         ""},
        {{{"k", "aam"}, {"result", 1010}}, sorry, "Seçmiş olduğunuz masadaki oyun başlamıştır.", ""},
        {{{"k", "aah"}, {"result", 1002}}, "Eksik Oyuncu", "Oyunu Başlatmak İçin Yeterli Sayıda Oyuncu Yok.", ""},
        {{{"k", "aah"}, {"result", 1005}}, "Başlatma Hatası", "3 Kişi ile Bu Oyun Başlatılamaz.", ""},
        {{{"k", "aah"}, {"result", 0}}, "", "", ""},
        {{{"k", "aah"}, {"result", 1001}}, "", "", ""},
        {{{"k", "aag"}, {"result", 1}}, "Masadan Atıldınız!", "Uzun Süredir Oynamadığınız İçin Masadan Atıldınız.", ""},
        {{{"k", "aag"}, {"result", 7}}, "", "", ""},
        {{{"k", "bae"}, {"result", 1}}, "", "", "Sıra sizde değil."},
        {{{"k", "bae"}, {"result", 2}}, "", "", "Eliniz Bitmiş Görünmüyor."},
        {{{"k", "bae"}, {"result", 1002}}, "", "", "Eliniz Bitmiş Görünmüyor."},
        {{{"k", "bae"}, {"result", 1003}}, "", "", "Eliniz Bitmiş Görünmüyor."},
        {{{"k", "bae"}, {"result", 1001}}, "", "", ""},
        {{{"k", "baa"}, {"result", 1001}}, "", "", ""},
        {{{"k", "bab"}, {"result", 1002}}, "", "", ""},
        {{{"k", "bad"}, {"result", 1}}, "", "", ""},
        {{{"k", "bag"}, {"result", 1}}, "", "", ""},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.message.dump());
        // A dialog or popup still open from the previous case would satisfy this case's checks, or
        // break those that expect none, so both are closed before the message is sent.
        vm.closeView(ViewKeys::DIALOG);
        vm.closeView(ViewKeys::BUY_CHIPS);
        clearRecords();
        server(tc.message);
        // Each branch also checks the opposite: a case with a dialog must not open the popup, a
        // popup case must not open a dialog, and a case with no texts must open neither.
        if (tc.title.empty() && !tc.text.empty()) {
            ASSERT_NE(buyChipsText(), nullptr);
            EXPECT_EQ(*buyChipsText(), tc.text);
        } else {
            EXPECT_EQ(buyChipsText(), nullptr);
        }
        if (!tc.title.empty()) {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(dialog()->title, tc.title);
            EXPECT_EQ(dialog()->message, tc.text);
            EXPECT_EQ(dialog()->acceptLabel, "Tamam");
            // An empty decline label goes with a refusal that has a single button.
            EXPECT_EQ(dialog()->declineLabel, "");
        } else {
            EXPECT_EQ(dialog(), nullptr);
        }
        // The filter leaves other events out of the comparison. A case without a notice expects an
        // empty list, so a message at the table for a refusal meant to be silent fails here.
        EXPECT_EQ(eventsOf({"systemMessage"}), tc.notice.empty()
                                                   ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"systemMessage:" + tc.notice});
    }
}

TEST_F(TableReplies, DroppingOutOfTheRoomOffersChipsAndBothButtonsGoBackToTheRooms) {
    // Connecting comes first because the test ends by reading what the two buttons sent through
    // the socket.
    net.connect();
    openTable();
    server(joinReply(0, 0, {record("100", 0, "Ayşe")}));
    // The list is closed beforehand so that the check below shows that result 2 does not open it,
    // unlike a normal leave with result 0.
    vm.closeView(ViewKeys::GAME_LIST);
    server({{"k", "aag"}, {"result", 2}});
    EXPECT_TRUE(game().seats().empty());
    EXPECT_FALSE(vm.isOpen(ViewKeys::GAME_LIST));
    EXPECT_FALSE(vm.isOpen(ViewKeys::ROOM_LIST)) << "the table stays behind the dialog";
    const DialogParams* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->title, "Odadan Düştün!");
    EXPECT_EQ(d->message, "Oyuna diğer odalarda devam edebilir veya Çip satın alıp bu odaya girebilirsin.");
    EXPECT_EQ(d->acceptLabel, "Çip Satın Al");
    EXPECT_EQ(d->declineLabel, "Tamam");

    // Both callbacks are copied out of the dialog before either runs, because d only points at its
    // parameters and a button may close or replace them.
    const auto accept = d->acceptFunc, decline = d->declineFunc;
    decline();
    EXPECT_TRUE(vm.isOpen(ViewKeys::ROOM_LIST));
    // Declining goes to the rooms without offering chips. The popup appears only after accept()
    // runs.
    EXPECT_FALSE(vm.isOpen(ViewKeys::BUY_CHIPS));
    accept();
    EXPECT_TRUE(vm.isOpen(ViewKeys::BUY_CHIPS));
    std::vector<std::string> codes;
    for (const auto& m : net.socket->messages()) codes.push_back(m.value("k", ""));
    // The list covers both presses: each button sends aal and then aai, so accepting goes back to
    // the rooms as declining does, besides opening the popup.
    EXPECT_EQ(codes, (std::vector<std::string>{"aal", "aai", "aal", "aai"}));
}

TEST_F(TableReplies, AnIndicatorShownWithAnyRewardKeyPaysTheRewardButAnExplicitFalseDoesNot) {
    struct Case {
        const char* what;
        std::optional<Json> rewardGiven;
        bool paid;
    };
    net.connect();
    // The value is not tested for truth: the number 0 pays. Absent, null and false are the three
    // that do not, so a plain conversion to bool would change the last case.
    for (const auto& tc :
         {Case{"absent", std::nullopt, false}, Case{"null", Json(), false}, Case{"false", Json(false), false},
          Case{"true", Json(true), true}, Case{"a number", Json(0), true}}) {
        SCOPED_TRACE(tc.what);
        // The socket is emptied for each case so that the number of sent messages below belongs to
        // this message alone.
        net.socket->clearWritten();
        clearRecords();
        Json m = {{"k", "bag"}, {"result", 0}, {"pos", 2}, {"reward", 400}};
        if (tc.rewardGiven) m["rewardGiven"] = *tc.rewardGiven;
        server(m);
        // This has to be an ASSERT, since the next line reads the first payload, which would not
        // exist without an event.
        ASSERT_EQ(events, (std::vector<std::string>{"showGosterge"}));
        const auto& info = std::get<GostergeInfo>(payloads[0]);
        EXPECT_EQ(info.winner, 2);
        EXPECT_EQ(info.rewardGiven, tc.paid);
        // The message offers 400 in every case, but the event carries it only when it is paid and
        // 0 otherwise, so a listener can't show a reward that was not given.
        EXPECT_EQ(info.reward, tc.paid ? 400 : 0);
        EXPECT_EQ(info.cost, 0);
        const auto sent = net.socket->messages();
        EXPECT_EQ(sent.size(), tc.paid ? 1u : 0u);
        // The guard keeps sent[0] from being read in the cases that send nothing.
        if (tc.paid) {
            EXPECT_EQ(sent[0]["k"], "aak");
        }
    }
}

TEST_F(TableReplies, ARefusedFinishPutsItsTileBackOnceAndNothingWhenNoFinishWentOut) {
    openTable();
    server(joinReply(0, 0, {record("100", 0, "Ayşe"), record("2", 1, "B")}));
    // The own player sits at 0 and receives 14 different tiles, 1 to 40 in steps of 3. Tile 60,
    // used below, is not among them.
    server({{"k", "cac"},
            {"starterPos", 0},
            {"gosterge", 3},
            {"deck", {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
            {"turnCount", 1},
            {"currentTurn", 1}});
    ASSERT_EQ(rack().numberOfTiles(), 14);

    // No thrown tile is recorded in completeLastThrown at this point, so the refusal has nothing
    // to return and the rack stays at 14.
    server({{"k", "bae"}, {"result", 1003}});
    EXPECT_EQ(rack().numberOfTiles(), 14) << "no finish was asked for";

    // Setting this by hand stands for a finish that was sent with tile 60. The refusal then takes
    // the id from here and puts it back, giving 14 + 1 = 15 tiles.
    GameVars::completeLastThrown = 60;
    server({{"k", "bae"}, {"result", 1002}});
    EXPECT_EQ(rack().numberOfTiles(), 15);
    EXPECT_EQ(rack().findTile(60), 0);
    // A second refusal must not add tile 60 again. A duplicate id would give 16 tiles, one more
    // than the player can hold after a finish is refused.
    server({{"k", "bae"}, {"result", 1001}});
    EXPECT_EQ(rack().numberOfTiles(), 15) << "the rack holds that id already";
}

TEST_F(TableReplies, TheJoinReplysRoomIdIsTakenOnlyWhenItIsARoomAndANewOne) {
    // Starting from room 5, an absent id and -1 both keep 5, while 9 replaces it. The first tuple
    // spells out std::optional<int> so that the plain numbers in the rows after it convert to the
    // same type.
    for (auto [before, received, after] :
         {std::tuple{5, std::optional<int>{}, 5}, {5, 9, 9}, {5, -1, 5}, {5, 5, 5}, {0, 0, 0}}) {
        lobby().setRoomId(before);
        Json m = joinReply(0, -1, Json::array());
        // The field is written only when the row has a value, so the first row sends the reply
        // just as joinReply built it.
        if (received) m["roomId"] = *received;
        server(m);
        EXPECT_EQ(lobby().roomId(), after);
    }
    EXPECT_TRUE(vm.isOpen(ViewKeys::GAME));
}

// Joining scans the seated players against the blacklist, in their order.
TEST_F(TableReplies, TheJoinReplyScansItsPlayersAgainstTheBlacklist) {
    auto& blacklist = BlacklistUtils::instance();
    // The blacklist holds uid 8 before uid 7, the reverse of the seating. Finding "7" therefore
    // shows that the scan walks the players and stops at the first match, instead of walking the
    // blacklist.
    blacklist.init(Json::array({{{"blacklistedUid", "8"}, {"blacklistedName", "Efe"}, {"id", 1}},
                                {{"blacklistedUid", "7"}, {"blacklistedName", "Ali"}, {"id", 2}}}));
    server(joinReply(0, 0, Json::array({record("100", 0, "Ayşe"), record("7", 1, "Ali"), record("8", 2, "Efe")})));
    ASSERT_TRUE(blacklist.atTable().has_value());
    EXPECT_EQ(blacklist.atTable()->blacklistedUid, "7");
    // A new join replaces the earlier result, so a table with nobody listed must clear it and not
    // keep the last match.
    server(joinReply(0, 0, Json::array({record("100", 0, "Ayşe")})));
    EXPECT_FALSE(blacklist.atTable().has_value());
    // The blacklist is a singleton, and entries left in it would be matched by joins in later
    // tests.
    blacklist.reset();
}

// Malformed input: a missing, null or wrongly typed field, a seat, tile or pile out of range.
// Each is dropped or taken as absent; nothing crashes and the table is left as it was.
TEST_F(TableReplies, MalformedMessagesAreDroppedBeforeTheyIndexAnything) {
    openTable();
    const Json players = {record("100", 0, "Ayşe"), record("2", 1, "B"), record("3", 2, "C")};
    // Several values sit just past a limit: seat 4 is the first beyond 0-3, and an indicator of
    // 104 is refused. A missing or null seat must be dropped too, since reading it as 0 would act
    // on the own player, who sits there. Text is not converted, so a result of "0" is no success.
    const std::vector<Json> bad = {
        {{"k", "aae"}, {"result", 0}},                               // no game id
        {{"k", "aae"}, {"result", "0"}, {"gameId", 9}},              // result as text
        {{"k", "aac"}, {"result", 0}, {"ownerPos", 0}, {"pos", 1}},  // no table id
        {{"k", "aam"}, {"result", 0}, {"pos", 4}},
        {{"k", "aam"}, {"result", 0}},
        {{"k", "cad"}},
        {{"k", "cad"}, {"player", nullptr}},
        {{"k", "cad"}, {"player", "Ali"}},
        {{"k", "caa"}, {"player", Json::array()}},
        {{"k", "cae"}, {"from", 1}},
        {{"k", "cae"}, {"ownerUid", "100"}},
        {{"k", "cae"}, {"from", 9}, {"ownerUid", "100"}},
        {{"k", "cae"}, {"from", 1}, {"ownerUid", nullptr}},
        {{"k", "cab"}, {"ownerUid", "100"}},  // no seat: never seat 0
        {{"k", "cab"}, {"pos", nullptr}, {"ownerUid", "100"}},
        {{"k", "cab"}, {"pos", 12}, {"ownerUid", "100"}},
        {{"k", "cac"}, {"gosterge", 11}, {"deck", {1, 2}}},  // no starter
        {{"k", "cac"}, {"starterPos", 5}, {"gosterge", 11}},
        {{"k", "cac"}, {"starterPos", 0}, {"gosterge", 104}},
        {{"k", "baa"}, {"result", 0}, {"pileCount", 50}},  // no pile
        {{"k", "baa"}, {"result", 0}, {"from", 3}, {"pileCount", 50}},
        {{"k", "baa"}, {"result", 0}, {"from", 0}, {"token", 300}, {"pileCount", 50}},
        {{"k", "baa"}, {"result", 0}, {"from", 0}, {"token", "x"}, {"pileCount", 50}},
        {{"k", "bab"}, {"result", 0}, {"token", 10}},  // no next seat
        {{"k", "bab"}, {"result", 0}, {"token", 10}, {"nextPos", -1}},
        {{"k", "bab"}, {"result", 0}, {"token", -3}, {"nextPos", 1}},
        {{"k", "bab"}, {"result", 0}, {"nextPos", 1}},
        {{"k", "bad"}, {"result", 0}, {"pos", 8}},
        {{"k", "bad"}, {"result", 0}},
        {{"k", "bag"}, {"result", 0}},
        {{"k", "bag"}, {"result", 0}, {"pos", -2}, {"rewardGiven", true}},
        {{"k", "bae"}, {"result", 0}, {"hand", "nope"}},  // no player count, bad hand
        {{"k", "aag"}},
    };
    for (const auto& m : bad) {
        SCOPED_TRACE(m.dump());
        // A fresh join before each message gives it the same three players at seats 0-2, whatever
        // an earlier message did.
        server(joinReply(0, 0, players));
        // The thrown tile is reset because it is static and could be left over from another test.
        GameVars::completeLastThrown = GameVars::NONE_THROWN;
        // The seats and their order are copied before the message, so the comparison is against
        // the old table and not against the model's current one.
        const auto before = game().seats().seats();
        const std::vector<int> orderBefore(game().seats().order().begin(), game().seats().order().end());
        const int currentPlayer = game().currentPlayerPos();
        clearRecords();
        server(m);
        // The state checks skip the bae message, an accepted finish with an unreadable hand. The
        // view calls and events checked after this block still apply to it.
        if (m["k"] != "bae") {
            EXPECT_EQ(game().seats().seats(), before);
            EXPECT_TRUE(std::ranges::equal(game().seats().order(), orderBefore));
            EXPECT_EQ(game().myPosition(), 0);
            EXPECT_EQ(game().currentPlayerPos(), currentPlayer);
        }
        // -1 stands for no seat, so finding it in a recorded view call means that a failed lookup
        // was passed on as if it were a position.
        for (const auto& c : view->calls) EXPECT_EQ(c.find("-1"), std::string::npos) << c;
        EXPECT_EQ(eventsOf({"playerLeft", "tileTaken", "turnChanged", "wentDouble", "showGosterge", "gameStarted"}),
                  std::vector<std::string>{});
    }
    // The log is searched after the loop, so it has to keep its lines through the clearRecords
    // calls between cases.
    EXPECT_TRUE(net.log.contains("Message token cannot be null, something wrong!"));
    EXPECT_TRUE(net.log.contains("Leave push dropped"));

    // An unlisted take result is logged with the server's text.
    server({{"k", "baa"}, {"result", 1099}, {"msg", "tas yok"}});
    EXPECT_TRUE(net.log.contains("onGameTakeTile | resultCode: 1099 msg: tas yok"));
}

TEST_F(TableReplies, MalformedEntriesOfAListAreLeftOutAndTheRestIsKept) {
    openTable();
    // Text, a number and null stand where player records belong. They are skipped one by one,
    // leaving two seated players and one watcher, and the join itself still succeeds.
    Json join =
        joinReply(0, 0, {record("100", 0, "Ayşe"), "junk", 7, record("2", 1, "B")}, {nullptr, record("9", -1, "S")});
    server(join);
    EXPECT_EQ(game().numPlayers(), 2);
    EXPECT_EQ(game().watchers().size(), 1u);
    clearRecords();
    server({{"k", "cac"},
            {"starterPos", 1},
            {"gosterge", 11},
            {"deck", {1, "x", 2, -5, 400, 105, nullptr, 3}},
            {"turnCount", 1},
            {"currentTurn", 1}});
    // The deck shrinks from eight entries to four: "x" and null have the wrong type, -5 and 400
    // are out of range. The rest keep their order. 105 is accepted as a dealt tile although 104 is
    // refused as an indicator, so the two limits are not the same.
    EXPECT_EQ(view->calls[2], "dealHand([1,2,105,3])");
    EXPECT_EQ(game().lastActiveGameId(), "") << "no unique id reads as empty";
}

}  // namespace
}  // namespace okey::test
