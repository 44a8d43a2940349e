// The blacklist, the gift catalogue and its answers, and the daily bonus values.
#include "SocialFixture.h"
#include "models/GameManager.h"
#include "objects/GiftSent.h"
#include "support/TableMessageBuilders.h"

namespace okey::testing {
namespace {

// Adds the table model to the social set-up, so that a gift's price can be followed into the chips
// of a seated player.
class TableExtrasTest : public SocialFixture {
protected:
    void SetUp() override {
        // gtest calls only the most derived SetUp(), so the base one must be called by hand.
        SocialFixture::SetUp();
        net.injector.mapSingleton<GameManager>();
    }
    GameManager& game() { return net.injector.get<GameManager>(); }
    double chipsOf(const char* uid) {
        const TablePlayer* p = game().seatedWithUid(uid);
        // -1 marks a uid that is not seated and cannot be mistaken for a player with 0 chips.
        return p ? p->chips : -1;
    }
};

// The players seated in the order given, one to a seat.
TableSeats seated(const std::vector<const char*>& uids) {
    TableSeats seats;
    int seat = 0;
    for (const char* u : uids) {
        TablePlayer p;
        // Seats are numbered from 0 in list order: {"1", "8", "7"} puts "8" on seat 1 and "7" on
        // seat 2.
        p.uid = u;
        p.name = "x";
        p.pos = seat++;
        seats.seat(p);
    }
    return seats;
}

TEST_F(TableExtrasTest, BlacklistLookupAnswersTheFirstListedPlayer) {
    BlacklistUtils& bl = BlacklistUtils::instance();
    bl.init(Json::array({Json{{"blacklistedUid", "7"}, {"blacklistedName", "Yedi"}, {"id", 1}},
                         Json{{"blacklistedUid", "8"}, {"blacklistedName", "Sekiz"}, {"id", 2}},
                         Json{{"blacklistedName", "no uid"}, {"id", 3}}}));
    // Three entries go in and two stay: the one without a uid is left out.
    ASSERT_EQ(bl.items().size(), 2u);
    struct Case {
        std::vector<const char*> players;
        const char* name;  // nullptr: none
    };
    // Seat order decides, not blacklist order: with "8" seated before "7" the answer is Sekiz,
    // although "7" comes first in the blacklist.
    const std::vector<Case> cases = {
        {{}, nullptr},
        {{"1", "2"}, nullptr},
        {{"1", "8", "7"}, "Sekiz"},
        {{"7", "8"}, "Yedi"},
    };
    for (const auto& c : cases) {
        bl.scanTable(seated(c.players));
        const auto& hit = bl.atTable();
        ASSERT_EQ(hit.has_value(), c.name != nullptr) << c.players.size();
        if (hit) {
            EXPECT_EQ(hit->blacklistedName, c.name);
        }
    }
    // A second sign-in appends: the earlier copy answers.
    bl.init(Json::array({Json{{"blacklistedUid", "7"}, {"blacklistedName", "Yedi yeni"}, {"id", 9}}}));
    // 2 + 1 entries: a uid already listed is added again, not replaced. The scan below still
    // answers id 1, not id 9.
    EXPECT_EQ(bl.items().size(), 3u);
    bl.scanTable(seated({"7"}));
    EXPECT_EQ(bl.atTable()->id, 1);
}

TEST_F(TableExtrasTest, GiftCatalogueKeepsOrderAndMergesIds) {
    GiftingUtils& g = GiftingUtils::instance();
    // Before the first catalogue the list is null, and lookups answer nullptr rather than failing.
    EXPECT_TRUE(g.gifts().is_null());
    EXPECT_EQ(g.getGift(1), nullptr);
    EXPECT_EQ(g.getGiftTexture(1), nullptr);
    g.init(Json::array({Json{{"id", 2}, {"name", "Çay"}, {"cost", 100}, {"className", "gift_tea"}},
                        Json{{"id", 1}, {"name", "Gül"}, {"cost", 250.5}, {"className", "gift_rose"}}}));
    // The second catalogue replaces the ordered list but only merges into the lookup by id.
    // Afterwards gifts() holds 3 and 2, id 1 still costs 250.5, and id 2 has gone from 100 to 120.
    g.init(Json::array({Json{{"id", 3}, {"name", "Kahve"}, {"cost", 300}, {"className", "gift_coffee"}},
                        Json{{"id", 2}, {"name", "Çay"}, {"cost", 120}}}));
    ASSERT_EQ(g.gifts().size(), 2u);
    EXPECT_EQ(g.gifts()[0]["id"], 3);
    EXPECT_EQ(g.getGiftCost(1), 250.5);  // from the earlier catalogue
    EXPECT_EQ(g.getGiftCost(2), 120);
    // An id in neither catalogue costs 0, so a caller cannot tell it from a free gift by the cost
    // alone.
    EXPECT_EQ(g.getGiftCost(9), 0);
    // Anything that is not an array is ignored and the current list stays.
    g.init(Json("bad"));
    EXPECT_EQ(g.gifts().size(), 2u);
}

TEST_F(TableExtrasTest, OwnGiftConfirmedRaisesTheEventAndRefreshesChips) {
    // This reply carries only the receiver's uid. The sender's uid in the event, "100", is the
    // player's own from UserInfo::fbId.
    receive({{"k", "aar"},
             {"result", 0},
             {"giftId", 3},
             {"uid", "200"},
             {"senderName", "Deniz A."},
             {"receiverName", "Ali V."},
             {"giftName", "Kahve"}});
    ASSERT_EQ(count(PostEvent::GIFT_SENT), 1u);
    const auto gift = last<GiftSent>(PostEvent::GIFT_SENT);
    EXPECT_EQ(gift.giftId, 3);
    EXPECT_EQ(gift.senderUID, "100");
    EXPECT_EQ(gift.receiverUID, "200");
    EXPECT_EQ(gift.senderName, "Deniz A.");
    EXPECT_EQ(gift.receiverName, "Ali V.");
    EXPECT_EQ(gift.giftName, "Kahve");
    EXPECT_TRUE(SoundManager::skipGetChips);
    // Exactly one message goes out for a confirmed gift; the refused replies below must leave this
    // count at 1.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0]["k"], "aak");
    EXPECT_EQ(sound.plays, std::vector<std::string>{SoundList::SEND_GIFT});

    // A refused gift does nothing at all.
    SoundManager::skipGetChips = false;
    receive({{"k", "aar"}, {"result", 1001}, {"giftId", 3}, {"uid", "200"}});
    // A reply without a result counts as refused: a missing field must not be read as 0, which
    // means success.
    receive({{"k", "aar"}, {"giftId", 3}, {"uid", "200"}});
    EXPECT_EQ(count(PostEvent::GIFT_SENT), 1u);
    EXPECT_FALSE(SoundManager::skipGetChips);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(TableExtrasTest, GiftFromAnotherPlayerIsAnnouncedOwnEchoIsNot) {
    receive({{"k", "caf"}, {"giftId", 2}, {"senderUid", "100"}, {"receiverUid", "200"}, {"giftName", "Çay"}});
    EXPECT_EQ(count(PostEvent::GIFT_SENT), 0u);
    // The sender's uid arrives as a number here and as a string above. Both forms must work, and
    // the event carries it as the string "300".
    receive({{"k", "caf"},
             {"giftId", 2},
             {"senderUid", 300},
             {"receiverUid", "100"},
             {"senderName", "Veli K."},
             {"receiverName", "Deniz A."},
             {"giftName", "Çay"}});
    ASSERT_EQ(count(PostEvent::GIFT_SENT), 1u);
    const auto gift = last<GiftSent>(PostEvent::GIFT_SENT);
    EXPECT_EQ(gift.senderUID, "300");
    EXPECT_EQ(gift.receiverUID, "100");
    EXPECT_EQ(gift.senderName, "Veli K.");
    // Unlike the player's own confirmed gift, this one sends no request and plays no sound.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(sound.plays.empty());
}

TEST_F(TableExtrasTest, GiftFromAnotherPlayerCostsTheSenderItsPriceHere) {
    // The push names only the gift's id, so the price has to come from a catalogue loaded
    // beforehand.
    GiftingUtils::instance().init(
        Json::array({Json{{"id", 2}, {"name", "Çay"}, {"cost", 100}, {"className", "gift_tea"}}}));
    game().joinGame(testsupport::joined(
        {.gameId = 7,
         .gameCost = 50,
         .ownerPos = 1,
         .myPos = 0,
         .players = Json::array({Json{{"pos", 0}, {"uid", "100"}, {"name", "Deniz A."}, {"chips", 5000}},
                                 Json{{"pos", 1}, {"uid", "300"}, {"name", "Veli K."}, {"chips", 1000}},
                                 Json{{"pos", 2}, {"uid", "400"}, {"name", "Ece T."}, {"chips", 2000}}}),
         .turnCount = 1}));
    // giftId is passed as Json so that the same push can carry a number or unreadable text.
    auto push = [](Json giftId, const char* sender) {
        return Json{{"k", "caf"},           {"giftId", giftId},        {"senderUid", sender},
                    {"receiverUid", "400"}, {"senderName", "Veli K."}, {"receiverName", "Ece T."},
                    {"giftName", "Çay"}};
    };
    receive(push(2, "300"));
    // 1000 chips less the catalogue cost of 100.
    EXPECT_EQ(chipsOf("300"), 900);
    EXPECT_EQ(chipsOf("400"), 2000);  // the receiver gets nothing
    ASSERT_EQ(count(PostEvent::GIFT_SENT), 1u);

    // Unknown or unreadable ids charge nobody but are still announced; the own echo does nothing.
    receive(push(99, "300"));
    receive(push("two", "300"));
    receive(push(2, "100"));
    EXPECT_EQ(chipsOf("300"), 900);
    EXPECT_EQ(chipsOf("100"), 5000);
    // One from the valid gift, one for id 99 and one for "two"; the echo from "100" adds none.
    EXPECT_EQ(count(PostEvent::GIFT_SENT), 3u);
    EXPECT_TRUE(net.log.contains("Unknown gift id: 99"));
}

TEST_F(TableExtrasTest, DailyBonusValuesFromTheSignIn) {
    // These are the values before any sign-in. They are static, so the check relies on the reset
    // made between tests.
    EXPECT_FALSE(DailyBonusUtils::DAILY_BONUSES);
    EXPECT_EQ(DailyBonusUtils::DAILY_FRIEND_BONUS, 25);
    EXPECT_EQ(DailyBonusUtils::bonusOfDay(1), 0);  // nothing before the first

    DailyBonusUtils::init({{"costs", {1000, 2000, 3000, 4000, 5000}}, {"perFriend", 12.7}, {"day", 2}});
    // 12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(DailyBonusUtils::DAILY_FRIEND_BONUS, 12);
    // Day 7 lies past the five amounts and gets the fifth, 5000; day 0 and negative days get 0.
    const std::vector<std::pair<int, double>> days = {{1, 1000}, {3, 3000}, {5, 5000}, {7, 5000}, {0, 0}, {-1, 0}};
    for (auto [day, amount] : days) EXPECT_EQ(DailyBonusUtils::bonusOfDay(day), amount) << day;

    // A daily object without the fields keeps them; a short list answers 0 past its end.
    DailyBonusUtils::init(Json::object());
    EXPECT_EQ(DailyBonusUtils::DAILY_FRIEND_BONUS, 12);
    EXPECT_EQ(DailyBonusUtils::bonusOfDay(5), 5000);
    // Day 2 meets "x", which is no number, and day 4 lies past this two-entry list, so both give
    // 0. 1e20 does not fit an int, and the friend bonus becomes 0 instead of overflowing.
    DailyBonusUtils::init({{"costs", {10, "x"}}, {"perFriend", 1e20}});
    EXPECT_EQ(DailyBonusUtils::bonusOfDay(2), 0);
    EXPECT_EQ(DailyBonusUtils::bonusOfDay(4), 0);
    EXPECT_EQ(DailyBonusUtils::DAILY_FRIEND_BONUS, 0);
}

}  // namespace
}  // namespace okey::testing
