/*
 * Checks the profile card from the server's "aas" reply to the requests its buttons send. Each
 * reply goes through the router and fills the card; the roster, the mute list and whether the
 * table page is open then decide which buttons show. The complaint form sits on the same card and
 * also draws on the chat history, the table id and the recording table view. Much of this state is
 * static or shared, so a test sets it before the reply that opens the card and the teardown clears
 * it.
 */
#include <gtest/gtest.h>

#include "SocialScreensFixture.h"
#include "support/ShownWhole.h"
#include "game/GameVars.h"
#include "platform/ui/ToggleButton.h"
#include "utils/GenelUtils.h"
#include "utils/TextUtils.h"
#include "views/profile/VProfile.h"

namespace okey {
namespace {

using testing::SocialScreensFixture;

class ProfileCardTest : public SocialScreensFixture {
protected:
    // The base set-up must come first, since it connects the app whose friend model takes the
    // roster. The roster gives two kinds of friend: 2001 with fType 0 gets neither Add nor Remove
    // on its card, while 2002 with fType 1 gets Remove. Uid 3001 is not listed and so counts as a
    // stranger.
    void SetUp() override {
        SocialScreensFixture::SetUp();
        roster({{"online", {{{"name", "Face Book"}, {"uid", "2001"}, {"chips", 5}, {"fType", 0}, {"status", 1}}}},
                {"offline",
                 {{{"name", "Oyun Dostu"}, {"uid", "2002"}, {"chips", 5}, {"fType", 1}, {"lastSeen", "dün"}}}}});
    }
    void TearDown() override {
        // A table id set by one test would otherwise reach the next; the cheat complaint expects
        // gameId -1.
        GameVars::reset();
        SocialScreensFixture::TearDown();
    }

    VProfile& card() { return view<VProfile>(ViewKeys::PROFILE); }
    // The keys of extra replace whole top-level values and are not merged into them. Passing
    // "stats" therefore drops all the default statistics, so a case that changes one rank has to
    // hand over a full set.
    static Json record(Json uid, Json extra = Json::object()) {
        Json u = {{"uid", std::move(uid)},
                  {"name", "Ayşe Nur Kaya"},
                  {"chips", 150000},
                  {"friendCount", 12},
                  {"cityId", 34},
                  {"stats",
                   {{"gamesWon", 40},
                    {"gamesPlayed", 95},
                    {"maxConsecutiveWins", 6},
                    {"maxChips", 2500000},
                    {"gamesRiskyWon", 3},
                    {"overallRank", 0},
                    {"cityRank", -1}}}};
        for (auto& [k, v] : extra.items()) u[k] = v;
        return u;
    }
    // The profile reply, through the router, as the server sends it.
    void profile(Json user) {
        arrive({{"k", "aas"}, {"result", 0}, {"user", std::move(user)}});
        // Runs just past the drop time, so that the card has come down before a test taps on it.
        h.advance(VProfile::DROP_TIME + 0.05);
    }
    std::string shownButtons() {
        std::string out;
        // Skipping 7 characters cuts the "profile" prefix: profileAdd and profileReport both
        // showing give "Add Report". The order is that of this list, not of the places on the
        // card.
        for (const char* b : {"profileAdd", "profileRemove", "profileMute", "profileUnmute", "profileReport"})
            if (h.shown(card().button(b))) out += std::string(out.empty() ? "" : " ") + (b + 7);
        return out;
    }
    void chatLine(const char* uid, const char* name, const char* text) {
        arrive(
            {{"k", "bac"}, {"result", 0}, {"senderUid", uid}, {"senderName", name}, {"text", text}, {"senderPos", 1}});
    }
};

TEST_F(ProfileCardTest, TheReplysRecordFillsTheCard) {
    profile(record("3001"));
    ASSERT_TRUE(open(ViewKeys::PROFILE));
    // The middle name is left out and the last one cut to its initial.
    EXPECT_EQ(card().text("profileName"), "Ayşe K.");
    EXPECT_EQ(card().text("profileChips"), "$150,000");
    EXPECT_EQ(card().text("profileOverallTitle"), "Genel Sıralama");
    // Ranks count from 0 on the wire and from 1 on the card, so rank 0 is a real first place and
    // reads "1.". A negative rank, like the city's -1, means no rank and reads "-".
    EXPECT_EQ(card().text("profileOverallValue"), "1.");
    EXPECT_EQ(card().text("profileCityTitle"), "İstanbul:");
    EXPECT_EQ(card().text("profileCityValue"), "-");
    const std::vector<std::pair<const char*, const char*>> rows = {{"Kazandığı / Oynadığı Oyun:", "40 / 95"},
                                                                   {"Üst Üste Kazandığı Oyun:", "6"},
                                                                   {"Maksimum Çip:", "$2,500,000"},
                                                                   {"Kasa Ücreti Kazandığı Oyun:", "3"},
                                                                   {"Arkadaş Sayısı:", "12"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(card().text("profileStatLabel" + std::to_string(i)), rows[i].first);
        EXPECT_EQ(card().text("profileStatValue" + std::to_string(i)), rows[i].second);
    }

    struct Case {
        Json extra;
        const char* overall;
        const char* cityTitle;
        const char* city;
    };
    const Json stats = record("x")["stats"];
    // Copies the default statistics and applies the changes. A null here removes the key, so the
    // case tests a missing rank and not one sent as null.
    auto with = [&](Json changes) {
        Json s = stats;
        for (auto& [k, v] : changes.items()) {
            if (v.is_null()) s.erase(k);
            else s[k] = v;
        }
        return s;
    };
    // Rank 999 shows as "1,000.", with the separator, and city rank 4 as "5.". A missing rank or
    // one sent as text gives "-". City ids 0, -1 and 95, and "34" as text, fall back to the plain
    // "Şehir:" title, but the city rank still shows when it is valid, as with id 95 and rank 0.
    for (const Case& c :
         {Case{{{"cityId", 0}, {"stats", with({{"overallRank", 999}, {"cityRank", 4}})}}, "1,000.", "Şehir:", "5."},
          Case{
              {{"cityId", -1}, {"stats", with({{"overallRank", nullptr}, {"cityRank", nullptr}})}}, "-", "Şehir:", "-"},
          Case{{{"cityId", 95}, {"stats", with({{"overallRank", "7"}, {"cityRank", 0}})}}, "-", "Şehir:", "1."},
          Case{{{"cityId", 1}}, "1.", "Adana:", "-"},
          Case{{{"cityId", "34"}, {"stats", "none"}}, "-", "Şehir:", "-"}}) {
        profile(record("3001", c.extra));  // a reply while the card is open fills it anew
        EXPECT_EQ(card().text("profileOverallValue"), c.overall) << c.extra.dump();
        EXPECT_EQ(card().text("profileCityTitle"), c.cityTitle) << c.extra.dump();
        EXPECT_EQ(card().text("profileCityValue"), c.city) << c.extra.dump();
    }
    // Reads what the last case above left on the card, where "stats" was text and not an object,
    // so that case has to stay last.
    EXPECT_EQ(card().text("profileStatValue0"), "0 / 0") << "no statistics read as nought";

    profile({{"uid", "3002"}, {"name", 7}, {"chips", "lots"}});
    EXPECT_EQ(card().text("profileName"), "");
    EXPECT_EQ(card().text("profileChips"), "$0");
    // There is no space before the surname, so all of this is one first name and only the last
    // word is shortened.
    const std::string first = "Muhammedmustafaabdurrahman\xF0\x9F\x98\x80Şükrüoğlu";
    profile({{"uid", "3003"}, {"name", first + " Karamehmetoğulları"}});
    EXPECT_TRUE(testsupport::shownWhole(h.find("profileName"), first + " K.")) << "shown whole, shrunk to fit";
}

TEST_F(ProfileCardTest, ButtonsFollowWhoseCardItIsAndWhereItOpened) {
    struct Case {
        const char* uid;
        bool atTable;
        const char* buttons;
    };
    // Muted before any card opens, so the card of 2002 has to come up with Unmute in place of
    // Mute.
    ChatUtils::mute("2002");
    // The player's own card, 1001, never offers friendship or muting. Mute and Report belong to
    // the table alone, while Add also shows in the lobby.
    for (const Case& c : {Case{"1001", false, ""}, Case{"1001", true, "Report"}, Case{"2001", true, "Mute Report"},
                          Case{"2002", true, "Remove Unmute Report"}, Case{"3001", false, "Add"},
                          Case{"3001", true, "Add Mute Report"}}) {
        if (c.atTable) sitAtTable();
        else vm().closeView(ViewKeys::GAME);
        profile(record(c.uid));
        EXPECT_EQ(shownButtons(), c.buttons) << c.uid << (c.atTable ? " at the table" : " in the lobby");
        EXPECT_TRUE(h.shown(card().button("profileClose")));
        // Each case starts from a closed card. It also leaves none open for the checks below,
        // where an open card would hide that a bad reply was turned away.
        vm().closeView(ViewKeys::PROFILE);
        h.advanceFrames(1);
    }
    for (Json bad : {Json(nullptr), Json::array({1}), Json(1.5)}) {
        profile(record(bad));
        EXPECT_FALSE(open(ViewKeys::PROFILE)) << "a record without a uid names nobody: " << bad.dump();
    }
    arrive({{"k", "aas"}, {"result", 0}});
    arrive({{"k", "aas"}, {"result", 0}, {"user", "Ayşe"}});
    h.advanceFrames(2);
    EXPECT_FALSE(open(ViewKeys::PROFILE)) << "no user record";
    // The record itself is good here, so only the result code can keep the card shut.
    arrive({{"k", "aas"}, {"result", 3}, {"user", record("3001")}});
    h.advanceFrames(2);
    EXPECT_FALSE(open(ViewKeys::PROFILE)) << "a refused profile request opens nothing";
}

TEST_F(ProfileCardTest, FriendshipActionsSendTheirRequestsAndTheCardStays) {
    profile(record("3001"));
    auto* add = card().button("profileAdd");
    ASSERT_TRUE(add->isEnabled());
    ASSERT_TRUE(h.tap(*add));
    ASSERT_TRUE(h.tap(*add));  // the state decided at filling holds while the card shows
    ASSERT_EQ(sent("abk").size(), 2u);
    EXPECT_EQ(fields(sent("abk")[0]), (Json{{"uid", "3001"}}));
    EXPECT_TRUE(open(ViewKeys::PROFILE));
    // The two requests above use up what may be sent to 3001, yet the open card keeps its enabled
    // button. Only the next reply fills the card anew and shows Add disabled.
    EXPECT_FALSE(FriendUtils::instance().canSendRequestTo("3001"));
    profile(record("3001"));
    EXPECT_TRUE(h.shown(card().button("profileAdd")));
    EXPECT_FALSE(card().button("profileAdd")->isEnabled()) << "two requests counted in this run";
    // Holds if the tap is not taken, and also if it is taken but no third "abk" goes out.
    EXPECT_FALSE(h.tap(*card().button("profileAdd")) && sent("abk").size() > 2);

    profile(record("2002"));
    ASSERT_TRUE(h.tap(*card().button("profileRemove")));
    ASSERT_EQ(sent("abm").size(), 1u);
    EXPECT_EQ(fields(sent("abm")[0]), (Json{{"uid", "2002"}}));
    EXPECT_TRUE(open(ViewKeys::PROFILE));
}

TEST_F(ProfileCardTest, MuteSwapsTheButtonsAndSendsNothing) {
    sitAtTable();
    profile(record("3001"));
    // Counted after the card is open, so that only messages sent during the muting can change it.
    const auto before = socket->messages().size();
    ASSERT_TRUE(h.tap(*card().button("profileMute")));
    EXPECT_TRUE(ChatUtils::isMuted("3001"));
    EXPECT_EQ(shownButtons(), "Add Unmute Report");
    ASSERT_TRUE(h.tap(*card().button("profileUnmute")));
    EXPECT_FALSE(ChatUtils::isMuted("3001"));
    EXPECT_EQ(shownButtons(), "Add Mute Report");
    EXPECT_EQ(socket->messages().size(), before);

    ASSERT_TRUE(h.tap(*card().button("profileClose")));
    EXPECT_FALSE(open(ViewKeys::PROFILE));
    profile(record("3001"));
    h.press({4, 4});  // the backdrop closes the card
    h.release({4, 4});
    EXPECT_FALSE(open(ViewKeys::PROFILE));
}

TEST_F(ProfileCardTest, AComplaintCarriesTheTranscriptOfTheOpeningAndClosesTheCard) {
    sitAtTable();
    GameVars::currentGameId = 4711;
    chatLine("3001", "Ayşe", "merhaba");
    chatLine("2001", "Face", "selam");
    // Taken before the card opens, as the complaint must carry the chat as it stood at that
    // moment. The line that arrives later would make the two differ.
    const std::string transcript = model<ChatManager>().getAllHistory();
    ASSERT_FALSE(transcript.empty());
    profile(record("3001"));
    chatLine("2001", "Face", "sonradan");  // after the opening: not in the complaint
    ASSERT_TRUE(h.tap(*card().button("profileReport")));
    EXPECT_TRUE(card().formShown());
    EXPECT_FALSE(h.shown(card().button("profileAdd")));
    EXPECT_TRUE(h.shown(card().button("profileClose")));
    EXPECT_TRUE(card().radio(0)->isSelected());
    ASSERT_TRUE(h.tap(*card().button("profileSend")));
    ASSERT_EQ(sent("aaz").size(), 1u);
    // The whole message is compared, so an extra or missing field fails as well. The type is that
    // of the first radio button, selected without a tap.
    EXPECT_EQ(fields(sent("aaz")[0]), (Json{{"type", "Uygunsuz Mesaj"},
                                            {"gameId", 4711},
                                            {"reported0", "3001"},
                                            {"reported1", ""},
                                            {"reported2", ""},
                                            {"reported3", ""},
                                            {"comment", ""},
                                            {"okeyThrowers", ""},
                                            {"leftToRighters", ""},
                                            {"chatLog", transcript},
                                            {"gameLog", ""}}));
    EXPECT_FALSE(open(ViewKeys::PROFILE));
    h.advance(0.4);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_EQ(dialog().title(), "Şikayet Talebi");
    EXPECT_EQ(dialog().message(), "Şikayetiniz tarafımıza ulaşmıştır, en kısa zamanda değerlendirilecektir.");

    // The next opening shows the statistics again; a picture complaint names the card's player.
    ASSERT_TRUE(h.tap(*dialog().acceptButton()));
    profile(record("3001"));
    EXPECT_FALSE(card().formShown());
    ASSERT_TRUE(h.tap(*card().button("profileReport")));
    ASSERT_TRUE(h.tap(*card().radio(1)));
    ASSERT_TRUE(h.tap(*card().button("profileSend")));
    ASSERT_EQ(sent("aaz").size(), 2u);
    EXPECT_EQ(sent("aaz")[1]["type"], "Uygunsuz Resim");
    EXPECT_EQ(sent("aaz")[1]["reported0"], "3001");
}

TEST_F(ProfileCardTest, ACheatComplaintNeedsTwoTicksAndNamesTheFourSeats) {
    auto table = sitAtTable();
    // The checks come in the order of this list, not of the last number: 3003 with 3 stands before
    // 3004 with 2. The entry for 1001, the player, is left out, which makes three checks of four
    // seats.
    table->sittingPlayers = {{"1001", "Zeynep Aydın", 0},
                             {"3001", "Ayşe Nur Kaya", 1},
                             {"3003", "Muhammedmustafaabdurrahman Şükrüoğlu", 3},
                             {"3004", "Efe", 2}};
    // The recording table view hands back this fixed list, and the complaint must carry it slot by
    // slot with the gap kept. The ticks at sending are 3001 and 3004, so the reported fields show
    // the table view's answer and not the ticks.
    table->reportingUsers = {"1001", "3001", "", "3003"};
    profile(record("3001"));
    ASSERT_TRUE(h.tap(*card().button("profileReport")));
    EXPECT_TRUE(card().playerChecks().empty()) << "no players' row for the first type";
    ASSERT_TRUE(h.tap(*card().radio(2)));
    const auto& checks = card().playerChecks();
    ASSERT_EQ(checks.size(), 3u) << "every seated player but the player";
    EXPECT_EQ(checks[0]->label(), "Ayşe K.");
    EXPECT_TRUE(checks[0]->isSelected());
    EXPECT_FALSE(checks[1]->isSelected());
    // The stage shows design units at half size, so 200 of them measure 100 here.
    EXPECT_NEAR(checks[1]->x - checks[0]->x, 100, 0.01) << "200 design units apart";
    // A long name shows whole, shrunk into its place before the next check.
    EXPECT_TRUE(testsupport::shownWhole(&checks[1]->labelField(), "Muhammedmustafaabdurrahman Ş."));
    const auto label = checks[1]->labelField().bounds(nullptr);
    EXPECT_LE(label.x + label.width, checks[2]->bounds(nullptr).x);

    // Only the card's player is ticked, one short of the two needed, so the form answers with a
    // dialog and sends nothing.
    ASSERT_TRUE(h.tap(*card().button("profileSend")));
    EXPECT_TRUE(sent("aaz").empty());
    h.advance(0.4);
    ASSERT_TRUE(open(ViewKeys::DIALOG));
    EXPECT_EQ(dialog().title(), "Şikayet");
    EXPECT_EQ(dialog().message(), "Lütfen hile yaptığını düşündüğünüz en az 2 kişiyi seçiniz.");
    ASSERT_TRUE(h.tap(*dialog().acceptButton()));
    EXPECT_TRUE(card().formShown()) << "the form keeps its state";

    // Ticks thrown away by another type come back as only the card's player.
    ASSERT_TRUE(h.tap(*card().playerChecks()[1]));
    ASSERT_TRUE(h.tap(*card().radio(1)));
    ASSERT_TRUE(h.tap(*card().radio(2)));
    ASSERT_EQ(card().playerChecks().size(), 3u);
    EXPECT_FALSE(card().playerChecks()[1]->isSelected());

    // With the card's player ticked again by the form, this second tick reaches the minimum of two
    // and the complaint goes out.
    ASSERT_TRUE(h.tap(*card().playerChecks()[2]));
    ASSERT_TRUE(h.tap(*card().button("profileSend")));
    ASSERT_EQ(sent("aaz").size(), 1u);
    const Json m = sent("aaz")[0];
    EXPECT_EQ(m["type"], "Hile ve Şirket");
    EXPECT_EQ((std::vector<std::string>{m["reported0"], m["reported1"], m["reported2"], m["reported3"]}),
              (std::vector<std::string>{"1001", "3001", "", "3003"}));
    EXPECT_EQ(m["gameId"], -1) << "no table id set";
}

TEST_F(ProfileCardTest, ALongTranscriptTravelsAsItsFirst1024Units) {
    sitAtTable();
    // Each text is 29 UTF-16 units long, so 40 of them make 1160 even without the names, enough to
    // pass the limit of 1024.
    for (int i = 0; i < 40; ++i) chatLine("2001", "Face", "uzun bir sohbet satırı ğüşiöç");
    const std::string transcript = model<ChatManager>().getAllHistory();
    // This counts UTF-8 bytes, where letters such as ğ take two, so it alone does not prove that
    // there are more than 1024 units. The exact length checked at the end does.
    ASSERT_GT(transcript.size(), 1024u);
    profile(record("3001"));
    ASSERT_TRUE(h.tap(*card().button("profileReport")));
    ASSERT_TRUE(h.tap(*card().button("profileSend")));
    ASSERT_EQ(sent("aaz").size(), 1u);
    EXPECT_EQ(sent("aaz")[0]["chatLog"], GenelUtils::cutUtf16(transcript, 1024));
    EXPECT_EQ(TextUtils::widen(sent("aaz")[0]["chatLog"].get<std::string>()).size(), 1024u) << "all in one plane";
}

}  // namespace
}  // namespace okey
