#pragma once
// The gift picker over the table, and what the table does with a gift: sending it to one player
// or to every seated player, the message that names it, and its flight between the seats.
//
// How the table view uses it (one instance for the run, made with the view, public as
// `giftSender`):
//  - showGiftWindow(uiPos, player): `giftSender->show(*this, uiPos, player)` puts the picker on
//    top of the table view; on clean-up `giftSender->hide()`.
//  - the table mediator connects `sendSignal` to
//    `GiftSender::sendGifts(inject<ServiceManager>(), inject<GameManager>(), receiver uid, id, toAll)`
//    with the receiver uid read from `giftSender->receiver.uid`.
//  - on "giftSent" the mediator sends "aak", calls the view's giftSent, which calls
//    `GiftSender::flyGift(giftId, senderUID, receiverUID, seats, *GameLayers::giftLayer)` with
//    the four seat frames as GiftSeat records, and shows `GiftSender::giftMessage(gift)` through
//    showSystemMessage of GameManager.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/GiftSent.h"
#include "objects/TablePlayer.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "platform/ui/List.h"

namespace platform::display {
class Image;
class Quad;
class Scale9Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class GameManager;
class ServiceManager;

// A seat frame as a gift flight sees it.
struct GiftSeat {
    std::string uid;                               // the seated player's uid; "" for an empty seat
    platform::display::Node* giftPlace = nullptr;  // where a gift flies to and from
    std::function<void(double)> updateBalance;     // shows a chip change on the frame
    // Puts the landed picture in the frame's gift place in place of an earlier gift.
    std::function<void(std::shared_ptr<platform::display::Image>)> addGift;
};

class GiftSender : public platform::display::Sprite {
public:
    using Json = nlohmann::ordered_json;

    static constexpr double FLIGHT_TIME = 1.0;
    static constexpr int ROWS = 2;

    GiftSender();
    ~GiftSender() override;

    TablePlayer receiver;
    int receiverUiPos = -1;
    // The gift id and whether it goes to the whole table.
    platform::core::Signal<int, bool> sendSignal;

    // Sets the receiver and puts the picker on top of `host`.
    void show(platform::display::Sprite& host, int uiPos, TablePlayer player);
    void hide();

    // Sends one "aar" to the receiver, or one to each seated player in the table's order.
    static void sendGifts(ServiceManager& service, const GameManager& game, const std::string& receiverUid, int giftId,
                          bool toAll);
    // The table's line about a gift: "S R'ya X gönderdi." or "S kendine X aldı.".
    static std::string giftMessage(const GiftSent& gift);
    // The sender's seat shows the price off at once; the picture flies from the sender's gift
    // place to the receiver's in `layer` and lands there. Without a seat for the sender the
    // picture is put on the receiver's at once; without one for the receiver only the chips
    // change. A gift without a known picture does nothing at all.
    static void flyGift(std::int64_t giftId, const std::string& senderUID, const std::string& receiverUID,
                        std::span<const GiftSeat> seats, platform::display::Sprite& layer);

    // For tests and tools.
    platform::ui::List<Json>& list() const { return *list_; }
    platform::ui::Button& sendSingleButton() const { return *sendSingle_; }
    platform::ui::Button& sendTableButton() const { return *sendTable_; }
    platform::ui::Button& closeButton() const { return *close_; }

    std::string_view kind() const override { return "GiftSender"; }

private:
    void build();
    void opened();
    void closed();
    void send(bool toAll);

    std::shared_ptr<platform::display::Quad> darkener_;
    std::shared_ptr<platform::display::Scale9Image> panel_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::ui::List<Json>> list_;
    std::shared_ptr<platform::ui::Button> sendSingle_, sendTable_, close_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
