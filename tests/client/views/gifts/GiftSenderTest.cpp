// The gift picker over the table: the catalogue in two rows, sending to one player and to the
// table (requests on the socket), the table's message about a gift and its flight to the seat.
#include <gtest/gtest.h>

#include "support/ShownWhole.h"
#include "TableUiFixture.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/testing/UiTestHelpers.h"
#include "platform/ui/Button.h"
#include "views/game/GiftRenderer.h"
#include "views/game/GiftSender.h"

namespace okey::testing {
namespace {

using platform::display::Image;
using platform::display::Sprite;

class GiftSenderTest : public TableUiFixture {
protected:
    void SetUp() override {
        TableUiFixture::SetUp();
        Json gifts = Json::array({
            Json{{"id", 1}, {"name", "Çay"}, {"cost", 100}, {"className", "gift_tea"}},
            Json{{"id", 2}, {"name", "Kahve"}, {"cost", 250}, {"className", "gift_coffee"}},
            Json{{"name", "Kimliksiz"}, {"cost", 5}, {"className", "gift_tea"}},  // no id: not offered
            Json{{"id", 3}, {"name", "Gül"}, {"cost", 500}, {"className", "gift_rose"}},
            Json{{"id", 4}, {"name", "Doğum Günü Pastası Çikolatalı"}, {"cost", 1000}, {"className", "gift_cake"}},
            Json{{"id", 5}, {"name", "Kupa"}, {"cost", 25000}, {"className", "gift_trophy"}},
            Json{{"id", 6}, {"name", "Taç"}, {"cost", 1500000}, {"className", "gift_crown"}},
            Json{{"id", 7}, {"name", "Hayalet"}, {"cost", 10}, {"className", "gift_none"}},  // no picture
        });
        for (int id = 8; id <= 11; ++id)
            gifts.push_back(
                Json{{"id", id}, {"name", "Çay " + std::to_string(id)}, {"cost", 100 * id}, {"className", "gift_tea"}});
        GiftingUtils::instance().init(gifts);
        joinTable();
        connections += picker->sendSignal.connect(
            [this](int id, bool toAll) { GiftSender::sendGifts(service(), game(), picker->receiver.uid, id, toAll); });
    }

    void open(int uiPos, const char* uid, const char* name) {
        picker->show(*table, uiPos, TablePlayer{uid, name, uiPos, 1000, 0, false, {}});
        h.advanceFrames(1);
    }
    GiftRenderer* cell(int index) { return dynamic_cast<GiftRenderer*>(picker->list().rendererAt(index)); }
    bool onDisplay() const { return picker->stage() != nullptr; }

    std::shared_ptr<GiftSender> picker = std::make_shared<GiftSender>();
    platform::core::ConnectionBag connections;
};

TEST_F(GiftSenderTest, OpensOnTheCatalogueInTwoRowsWithNothingSelected) {
    open(1, "2002", "Ali V.");
    EXPECT_EQ(h.text(h.find("giftTitle")), "Hediye Gönder");
    ASSERT_EQ(picker->list().itemCount(), 11u);  // the entry without an id is left out
    EXPECT_FALSE(picker->sendSingleButton().isEnabled());
    EXPECT_FALSE(picker->sendTableButton().isEnabled());

    // Columns of two, top to bottom, then to the right; only what shows has a cell.
    const auto* first = cell(0);
    const auto* second = cell(1);
    const auto* third = cell(2);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(second->x, first->x);
    EXPECT_GT(second->y, first->y);
    EXPECT_GT(third->x, first->x);
    EXPECT_EQ(third->y, first->y);
    EXPECT_LT(picker->list().rendererCount(), 11u);
    EXPECT_GT(picker->list().maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(picker->list().maxVerticalScrollPosition(), 0);

    // Name, price with "$" and picture; a long name shrinks whole into the cell; a missing
    // picture leaves a gap.
    EXPECT_EQ(first->nameField().text(), "Çay");
    EXPECT_EQ(first->priceField().text(), "$100");
    EXPECT_EQ(h.textureName(&first->picture()), "gift_tea");
    EXPECT_TRUE(testsupport::shownWhole(&cell(3)->nameField(), "Doğum Günü Pastası Çikolatalı"));
    EXPECT_EQ(cell(4)->priceField().text(), "$25,000");
    EXPECT_EQ(cell(5)->priceField().text(), "$1,500,000");

    // Scrolled sideways, it still keeps two cells a column.
    platform::testing::scrollList(h, picker->list(), 400, 0);
    h.advance(1);
    EXPECT_GT(picker->list().horizontalScrollPosition(), 0);
    const auto* last = cell(10);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nameField().text(), "Çay 11");
    EXPECT_FALSE(last->picture().visible == false);
    EXPECT_FALSE(cell(6) && cell(6)->picture().visible);  // "Hayalet" has no picture
}

TEST_F(GiftSenderTest, SendsToOnePlayerAndThenToEverySeatedPlayer) {
    open(1, "2002", "Ali V.");
    // Disabled until a gift is picked.
    h.press(h.centreOf(picker->sendSingleButton()));
    h.release(h.centreOf(picker->sendSingleButton()));
    EXPECT_TRUE(sentOf("aar").empty());
    EXPECT_TRUE(onDisplay());

    ASSERT_TRUE(h.tap(*cell(1)));
    EXPECT_TRUE(cell(1)->selectedShowing());
    EXPECT_FALSE(cell(0)->selectedShowing());
    EXPECT_TRUE(picker->sendSingleButton().isEnabled());
    EXPECT_TRUE(picker->sendTableButton().isEnabled());
    ASSERT_TRUE(h.tap(*cell(2)));  // one selected at a time
    EXPECT_FALSE(cell(1)->selectedShowing());
    ASSERT_TRUE(h.tap(picker->sendSingleButton()));
    auto aar = sentOf("aar");
    ASSERT_EQ(aar.size(), 1u);
    EXPECT_EQ(aar[0]["giftId"], 3);
    EXPECT_EQ(aar[0]["uid"], "2002");
    EXPECT_TRUE(aar[0]["ts"].is_number_integer());
    EXPECT_EQ(aar[0].size(), 4u);  // k, ts, giftId, uid
    EXPECT_FALSE(onDisplay());

    // Opened again: nothing selected, both buttons off. To the table: one per seat, in order.
    socket->clearWritten();
    open(0, "1001", "Zeynep A.");
    EXPECT_EQ(picker->list().selectedIndex(), -1);
    EXPECT_FALSE(picker->sendTableButton().isEnabled());
    ASSERT_TRUE(h.tap(*cell(0)));
    ASSERT_TRUE(h.tap(picker->sendTableButton()));
    aar = sentOf("aar");
    ASSERT_EQ(aar.size(), 4u);
    const char* uids[] = {"1001", "2002", "3003", "4004"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(aar[i]["giftId"], 1) << i;
        EXPECT_EQ(aar[i]["uid"], uids[i]) << i;
    }
    EXPECT_FALSE(onDisplay());

    // The close button sends nothing; the darkener takes touches and does nothing.
    socket->clearWritten();
    open(2, "3003", "Ece T.");
    ASSERT_TRUE(h.tap(*cell(0)));
    EXPECT_EQ(h.hitAt({5, 310}), h.find("giftDarkener"));
    h.press({5, 310});
    h.release({5, 310});
    EXPECT_TRUE(onDisplay());
    ASSERT_TRUE(h.tap(picker->closeButton()));
    EXPECT_FALSE(onDisplay());
    EXPECT_TRUE(sentOf("aar").empty());
}

TEST_F(GiftSenderTest, WithoutACatalogueThereIsNothingToSend) {
    GiftingUtils::instance().reset();
    open(1, "2002", "Ali V.");
    EXPECT_EQ(picker->list().itemCount(), 0u);
    EXPECT_FALSE(picker->sendSingleButton().isEnabled());
    // No receiver: logged, nothing sent.
    GiftSender::sendGifts(service(), game(), "", 1, false);
    EXPECT_TRUE(sentOf("aar").empty());
}

TEST_F(GiftSenderTest, MessageNamesSenderReceiverAndGift) {
    struct Case {
        GiftSent gift;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{2, "1001", "2002", "Zeynep A.", "Ali V.", "Kahve"}, "Zeynep Ali'ye Kahve gönderdi."},
        {{2, "2002", "3003", "Ali V.", "Ece T.", "Gül"}, "Ali Ece'ye Gül gönderdi."},
        {{2, "2002", "5005", "Ali V.", "Burak K.", "Çay"}, "Ali Burak'a Çay gönderdi."},
        {{2, "4004", "2002", "Mehmet", "Ali V.", "Taç"}, "Mehmet Ali'ye Taç gönderdi."},  // one word stays whole
        {{2, "2002", "4004", "Ali V.", "Mehmet", "Taç"}, "Ali Mehmet'e Taç gönderdi."},
        {{2, "1001", "1001", "Zeynep A.", "Zeynep A.", "Kupa"}, "Zeynep kendine Kupa aldı."},
    };
    for (const auto& c : cases) EXPECT_EQ(GiftSender::giftMessage(c.gift), c.text);
}

// Four seat frames stand-ins: a gift place each, the chip changes and the landed gift recorded.
class GiftFlightTest : public GiftSenderTest {
protected:
    void SetUp() override {
        GiftSenderTest::SetUp();
        layer = std::make_shared<Sprite>();
        layer->touchable = false;
        const float places[4][2] = {{200, 230}, {400, 120}, {200, 10}, {20, 120}};
        const char* uids[] = {"1001", "2002", "3003", "4004"};
        for (int i = 0; i < 4; ++i) {
            auto frame = std::make_shared<Sprite>();
            frame->setPosition(places[i][0], places[i][1]);
            auto place = std::make_shared<Sprite>();
            place->setPosition(10, 5);
            frame->addChild(place);
            table->addChild(frame);
            gifts[i] = place;
            seats.push_back(GiftSeat{uids[i], place.get(), [this, i](double change) { changes[i] += change; },
                                     [place](std::shared_ptr<Image> picture) {
                                         place->removeChildren();
                                         place->addChild(picture);
                                     }});
        }
        table->addChild(layer);
    }
    std::string landed(int seat) const {
        return gifts[seat]->numChildren() ? h.textureName(gifts[seat]->childAt(0)) : "";
    }

    std::shared_ptr<Sprite> layer;
    std::shared_ptr<Sprite> gifts[4];
    double changes[4] = {0, 0, 0, 0};
    std::vector<GiftSeat> seats;
};

TEST_F(GiftFlightTest, FliesFromTheSenderToTheReceiverAndCostsTheSenderAtOnce) {
    GiftSender::flyGift(3, "1001", "3003", seats, *layer);
    EXPECT_EQ(changes[0], -500);
    ASSERT_EQ(layer->numChildren(), 1);
    const auto start = layer->childAt(0)->localToGlobal({0, 0});
    EXPECT_NEAR(start.x, 210, 0.01);
    EXPECT_NEAR(start.y, 235, 0.01);
    h.advance(0.5);
    EXPECT_EQ(landed(2), "");
    EXPECT_LT(layer->childAt(0)->localToGlobal({0, 0}).y, start.y);
    h.advance(0.6);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(landed(2), "gift_rose");

    // A later gift takes the earlier one's place; a sender without a seat (a spectator) puts it
    // there at once and nobody pays here.
    GiftSender::flyGift(1, "9999", "3003", seats, *layer);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(landed(2), "gift_tea");
    EXPECT_EQ(changes[0], -500);
    EXPECT_EQ(changes[1] + changes[2] + changes[3], 0);
}

TEST_F(GiftFlightTest, UnknownGiftsAndMissingSeatsMoveNothingTheyShouldNot) {
    GiftSender::flyGift(99, "1001", "2002", seats, *layer);  // not in the catalogue
    GiftSender::flyGift(7, "1001", "2002", seats, *layer);   // no picture in the atlas
    EXPECT_EQ(changes[0], 0);
    EXPECT_EQ(layer->numChildren(), 0);
    // A receiver who left: only the sender's chips change.
    GiftSender::flyGift(2, "1001", "8888", seats, *layer);
    EXPECT_EQ(changes[0], -250);
    EXPECT_EQ(layer->numChildren(), 0);
    h.advance(1.1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed(i), "") << i;
}

TEST_F(GiftFlightTest, TableGiftsFlyTogetherAndEachLandsOnItsSeat) {
    for (const char* to : {"1001", "2002", "3003", "4004"}) GiftSender::flyGift(5, "1001", to, seats, *layer);
    EXPECT_EQ(changes[0], -4 * 25000.0);
    h.advance(1.1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(landed(i), "gift_trophy") << i;
    EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
}  // namespace okey::testing
