/*
 * Offers the gift catalogue for picking, and holds static functions for sending, wording and
 * flying a gift that use no picker state. Entering the stage fills the list, building the parts
 * the first time; leaving it drops selection and data. Selecting a gift enables the two send
 * buttons, and pressing one emits sendSignal and hides the picker. The signal carries only the
 * gift id and the table flag, so a listener has to read the receiver from the picker.
 */
#include "views/game/GiftSender.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "models/GameManager.h"
#include "models/ServiceManager.h"
#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/GenelUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"
#include "views/game/GiftRenderer.h"

namespace okey {
namespace {

const RLogger logger("GiftSender");
namespace events = platform::display::events;
using platform::display::Image;

// The panel and its parts, in design units.
constexpr float PANEL_W = 720, PANEL_H = 560;
constexpr float GAP = 10;
constexpr float LIST_W = 4 * GiftRenderer::WIDTH + 3 * GAP;
// Two rows of 170 and the gap between them make 350. The single GAP fits ROWS = 2 only; another
// row needs another gap.
constexpr float LIST_H = GiftSender::ROWS * GiftRenderer::HEIGHT + GAP;

}  // namespace

GiftSender::GiftSender() {
    name = "giftSender";
    // Filling and emptying hang on the picker's own stage events, so they happen whichever way it
    // is added or removed.
    connections_ += connect(events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) opened();
    });
    connections_ += connect(events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) closed();
    });
}

GiftSender::~GiftSender() = default;

// Runs once, from the first opened(). Children are added from back to front: darkener, panel, then
// the controls.
void GiftSender::build() {
    // Takes every touch so nothing beneath reacts while the picker is up.
    darkener_ = UIUtils::createDarkener();
    darkener_->name = "giftDarkener";
    addChild(darkener_);

    const float px = (Constants::STAGE_WIDTH - du(PANEL_W)) / 2, py = (Constants::STAGE_HEIGHT - du(PANEL_H)) / 2;
    panel_ = UIUtils::createGoldPanel();
    panel_->name = "giftPanel";
    panel_->setSize(du(PANEL_W), du(PANEL_H));
    panel_->setPosition(px, py);
    addChild(panel_);

    title_ = UIUtils::createTextField(PANEL_W - 200, 56, 0, 0, 40, 0xFFFFFF);
    title_->name = "giftTitle";
    title_->setText("Hediye Gönder");
    title_->setPosition(px + du(100), py + du(22));
    addChild(title_);

    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "giftClose";
    // Laid out now because its width is needed to place it 14 units in from the panel's right
    // edge.
    close_->validate();
    close_->setPosition(px + du(PANEL_W) - close_->width() - du(14), py + du(14));
    addChild(close_);
    connections_ += close_->triggered.connect([this] { hide(); });

    list_ = std::make_shared<platform::ui::List<Json>>();
    list_->name = "giftList";
    list_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    platform::ui::ListLayout layout;
    // A column takes ROWS cells before the next one starts, so a longer catalogue grows to the
    // right and scrolls sideways only.
    layout.kind = platform::ui::ListLayout::Kind::TiledColumns;
    layout.rowsPerColumn = ROWS;
    layout.itemWidth = du(GiftRenderer::WIDTH);
    layout.itemHeight = du(GiftRenderer::HEIGHT);
    layout.gap = du(GAP);
    list_->setLayout(layout);
    list_->setScrollPolicy(platform::ui::ScrollPolicy::Auto, platform::ui::ScrollPolicy::Off);
    list_->setSize(du(LIST_W), du(LIST_H));
    list_->setPosition(px + (du(PANEL_W) - du(LIST_W)) / 2, py + du(92));
    list_->setRendererFactory([] { return std::make_shared<GiftRenderer>(); });
    addChild(list_);
    // The handler uses both send buttons, which are created further down, so nothing may change
    // the selection before build() is through.
    connections_ += list_->selectionChanged.connect([this] {
        const bool any = list_->selectedIndex() >= 0;
        sendSingle_->setEnabled(any);
        sendTable_->setEnabled(any);
    });

    const float buttonsY = list_->y + du(LIST_H) + du(24);
    // The send buttons stand 12 units to either side of this line, leaving 24 between them.
    const float centre = px + du(PANEL_W) / 2;
    sendSingle_ = UIUtils::createButton("gift_btn_send_single", 0, 0);
    sendSingle_->name = "giftSendSingle";
    sendSingle_->validate();
    sendSingle_->setPosition(centre - du(12) - sendSingle_->width(), buttonsY);
    addChild(sendSingle_);
    connections_ += sendSingle_->triggered.connect([this] { send(false); });

    sendTable_ = UIUtils::createButton("gift_btn_send_table", 0, 0);
    sendTable_->name = "giftSendTable";
    sendTable_->validate();
    sendTable_->setPosition(centre + du(12), buttonsY);
    addChild(sendTable_);
    connections_ += sendTable_->triggered.connect([this] { send(true); });
}

void GiftSender::show(platform::display::Sprite& host, int uiPos, TablePlayer player) {
    // Replaced even when the picker is already up, so the next press of a send button is meant for
    // the new player.
    receiver = std::move(player);
    receiverUiPos = uiPos;
    // On top of everything, also when it is already up.
    if (parent() == &host) host.setChildIndex(*this, host.numChildren() - 1);
    else host.addChild(ptr());
}

void GiftSender::hide() {
    if (parent()) removeFromParent();
}

void GiftSender::opened() {
    // The list doubles as the mark that build() has run.
    if (!list_) build();
    // Entries without an id cannot be sent; they are not offered.
    std::vector<Json> gifts;
    const Json& catalogue = GiftingUtils::instance().gifts();
    // A catalogue that is not an array gives an empty list, and a bad entry is dropped alone
    // without costing the others.
    if (catalogue.is_array()) {
        for (const Json& g : catalogue) {
            if (g.is_object() && json::integer(g, "id")) gifts.push_back(g);
            else logger.warn("Gift without an id left out: " + g.dump().substr(0, 80));
        }
    }
    list_->setData(platform::ui::ListCollection<Json>(std::move(gifts)));
    list_->setSelectedIndex(-1);
    list_->setHorizontalScrollPosition(0);
    // Set here directly, so the buttons are off even if the selection was already -1 and its
    // signal did not fire.
    sendSingle_->setEnabled(false);
    sendTable_->setEnabled(false);
}

void GiftSender::closed() {
    // The data is dropped because the next opened() reads the catalogue afresh.
    if (!list_) return;
    list_->setSelectedIndex(-1);
    list_->clearData();
}

void GiftSender::send(bool toAll) {
    const Json* gift = list_->selectedItem();
    if (!gift) return;
    const auto id = json::integer(*gift, "id");
    if (!id) return;
    // hide() comes last: it leads to closed(), which clears the list data that the gift pointer
    // refers to.
    sendSignal.emit(static_cast<int>(*id), toAll);
    hide();
}

void GiftSender::sendGifts(ServiceManager& service, const GameManager& game, const std::string& receiverUid, int giftId,
                           bool toAll) {
    // The receiver matters only here; a gift to the whole table goes out even with an empty uid.
    if (!toAll) {
        if (receiverUid.empty()) {
            logger.error("Exception at sendGift. No receiver.");
            return;
        }
        service.sendGift(giftId, receiverUid);
        return;
    }
    // The seated players in the order they came; the table's rules seat nobody without a uid.
    for (int seat : game.seats().order()) service.sendGift(giftId, game.seatedAt(seat)->uid);
}

std::string GiftSender::giftMessage(const GiftSent& gift) {
    const std::string sender = GenelUtils::removeSurname(gift.senderName);
    // Compared by uid, since two different players may share a name.
    if (gift.senderUID == gift.receiverUID) return sender + " kendine " + gift.giftName + " aldı.";
    const std::string receiverName = GenelUtils::removeSurname(gift.receiverName);
    // The ending is chosen from the name with the surname already removed, as it has to agree with
    // the word it is attached to.
    return sender + " " + receiverName + GenelUtils::findYKaynasma(receiverName) + " " + gift.giftName + " gönderdi.";
}

void GiftSender::flyGift(std::int64_t giftId, const std::string& senderUID, const std::string& receiverUID,
                         std::span<const GiftSeat> seats, platform::display::Sprite& layer) {
    auto& catalogue = GiftingUtils::instance();
    auto texture = catalogue.getGiftTexture(giftId);
    if (!texture) return;
    auto seatOf = [&](const std::string& uid) -> const GiftSeat* {
        // Empty seats carry an empty uid too, so without this check an empty uid would match the
        // first of them.
        if (uid.empty()) return nullptr;
        const auto it = std::find_if(seats.begin(), seats.end(), [&](const GiftSeat& s) { return s.uid == uid; });
        return it == seats.end() ? nullptr : &*it;
    };
    const GiftSeat* from = seatOf(senderUID);
    const GiftSeat* to = seatOf(receiverUID);
    // A negative amount, because updateBalance takes a change and not a new balance. It comes
    // before the receiver is checked, so the price shows even if the picture has nowhere to land.
    if (from && from->updateBalance) from->updateBalance(-catalogue.getGiftCost(giftId));
    if (!to || !to->giftPlace || !to->addGift) return;

    auto picture = std::make_shared<Image>(texture);
    picture->name = "giftPicture";
    picture->touchable = false;
    auto* clock = juggler();
    // A missing juggler also ends here, as no tween could carry the picture across.
    if (!from || !from->giftPlace || !clock) {
        to->addGift(picture);
        return;
    }
    // The gift places and the layer may have different parents, so each place's origin goes
    // through global coordinates into the layer's own.
    const auto start = layer.globalToLocal(from->giftPlace->localToGlobal({0, 0}));
    const auto end = layer.globalToLocal(to->giftPlace->localToGlobal({0, 0}));
    picture->setPosition(start.x, start.y);
    layer.addChild(picture);
    auto tween = clock->tween(picture, FLIGHT_TIME, platform::display::Ease::EaseOut);
    tween->moveTo(end.x, end.y);
    // Flights share the layer: whichever lands first empties it, and each picture still lands
    // in its own receiver's place when its own flight ends.
    tween->onComplete = [weakLayer = layer.weak_from_this(), picture, addGift = to->addGift] {
        // The layer may be gone when the flight ends, so it is held weakly. The picture and
        // addGift are captured by value: the shared pointer keeps the picture alive once it is out
        // of the layer, and the seat records need not outlive the call.
        if (auto l = weakLayer.lock()) {
            if (auto* s = l->asSprite()) s->removeChildren();
        }
        // The flight left layer coordinates on the picture; in its new parent it belongs at the
        // origin, the point the flight aimed for.
        picture->setPosition(0, 0);
        addGift(picture);
    };
}

}  // namespace okey
