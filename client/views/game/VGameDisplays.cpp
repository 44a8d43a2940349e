// What the table view shows around the moves: alerts, balloons and the unread badge, the start
// and end of a hand, going double, the indicator, gifts, and the seat lists of the profile card.
#include <cmath>
#include <numbers>

#include "constants/ViewKeys.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "utils/GiftingUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/VGame.h"

namespace okey {

namespace display = platform::display;

namespace {

display::Juggler* juggler() {
    auto* runtime = platform::core::Runtime::current();
    return runtime ? &runtime->juggler() : nullptr;
}

// Amounts from the server that are not numbers count as nothing.
double amount(double v) { return std::isfinite(v) ? v : 0; }

constexpr double WIGGLE_TIME = 0.5;
constexpr int WIGGLE_REPEATS = 4;
constexpr double GIFT_FLIGHT_TIME = 1;
constexpr float WIGGLE_ANGLE = static_cast<float>(15 * std::numbers::pi / 180);

}  // namespace

void VGame::showAlert(const std::string& message) {
    lastAlert_ = message;
    // TODO(component): the table's alert shows the message.
}

void VGame::showBalloon(const std::string& text, int uiPos) {
    if (auto* frame = frameAt(uiPos)) frame->chat(text);
}

void VGame::hasUnread(int unreadCount) {
    if (unreadCount <= 0) return;
    unread_ = unreadCount > 99 ? 99 : unreadCount;
    unreadText_->setText(std::to_string(unread_));
    unreadBadge_->visible = true;
}

void VGame::myTurn() {
    auto& views = ViewManager::instance();
    if (views.isOpen(ViewKeys::CHAT)) views.closeView(ViewKeys::CHAT);
}

// --- the start notifier ---

void VGame::updateNotifier(int numPlayers) {
    if (ending_) return;
    // TODO(component): the notifier's state: 3 for a watcher; 0 (and no automatic start) with
    // one player; 1 for the owner, 2 for the others; the automatic start with four players.
    setStartButtonEnabled(numPlayers);
}

void VGame::resetCounter(int playerCount) {
    if (ending_) return;
    // TODO(component): outside the middle of a series, or with fewer than two players, the
    // notifier stops a running automatic start.
    setStartButtonEnabled(playerCount);
}

void VGame::setStartButtonEnabled(int /*numPlayers*/) {
    // TODO(component): unless the next-hand countdown runs, the start button is enabled unless
    // the table is secure and three players sit.
}

void VGame::hideNotifier() {
    // TODO(component): hides the notifier.
}

// --- the hand ---

void VGame::gameStarted(int currentPos, bool /*isQuick*/, int turnCount, int currentTurn, bool /*isSpectator*/) {
    ending_ = false;
    lastWinner_ = Json();
    hideNotifier();
    // TODO(component): the menu's arrangement items follow whether the player is seated.
    wiggleHolder_->removeChildren();
    if (myPos_ != -1) doubleButton_->visible = true;
    thrownTiles_.emplace();
    turnChanged(currentPos, false);
    hideEmptyFrames();
    startingPlayers_.clear();
    for (auto& f : frames_)
        if (!f->isEmpty() && !f->uid().empty()) startingPlayers_[f->uid()] = f.get();
    currentTurn_ = currentTurn;
    turnCount_ = turnCount;
}

void VGame::onDoubleButton() {
    dragLayer_->removeChildren();
    GameVars::selectedTile.reset();
    UIUtils::showDialog("Çifte Git", "Çifte Gitmek İstediğinizden Emin Misiniz?", "Evet",
                        [this] { doubleSignal.emit(); }, "Hayır", [] {});
}

void VGame::onThrownTilesButton() {
    // TODO(component): the thrown-tiles viewer shows thrownTiles_, above everything.
}

void VGame::updateDoubleStatus(int pos, bool meDouble) {
    auto* frame = frameAt(uiSeat(pos));
    if (!frame) {
        logger.error("Double of no seat: " + std::to_string(pos));
        return;
    }
    frame->wentDouble();
    if (frame->player()) {
        const std::string name = frame->player()->contains("name") && (*frame->player())["name"].is_string()
                                     ? (*frame->player())["name"].get<std::string>()
                                     : std::string();
        showAlert(UIUtils::removeSurname(name) + " çifte gidiyor.");
    }
    if (meDouble) {
        doubleButton_->visible = false;
        thrownTilesButton_->visible = true;
    }
}

void VGame::showGosterge(int userPos, bool updateChips, double reward) {
    showGostergeAnim();
    if (!updateChips) return;
    reward = amount(reward);
    auto* shower = frameAt(uiSeat(userPos));
    if (!shower) return;
    int payers = 0;
    for (auto& f : frames_) {
        if (f.get() == shower || f->isEmpty()) continue;
        f->updateBalance(-reward);
        ++payers;
    }
    shower->updateBalance(reward * payers);
}

void VGame::showGostergeAnim() {
    const auto& indicator = GameVars::gosterge;
    if (!indicator) return;
    wiggleHolder_->removeChildren();
    if (!wiggleTile_) wiggleTile_ = std::make_shared<Tile>(indicator->id());
    else wiggleTile_->setId(indicator->id());
    wiggleTile_->name = "gostergeWiggle";
    wiggleTile_->touchable = false;
    // Turning about its centre: the holder stands at the place's centre.
    wiggleTile_->pivotX = indicator->width() / 2 / std::max(indicator->scaleX, 0.01f);
    wiggleTile_->pivotY = indicator->height() / 2 / std::max(indicator->scaleY, 0.01f);
    wiggleHolder_->addChild(wiggleTile_);
    auto* j = juggler();
    if (!j) return;
    j->removeTweens(*wiggleTile_);
    wiggleTile_->rotation = -WIGGLE_ANGLE;
    if (!wiggleTween_) wiggleTween_ = std::make_shared<display::Tween>(wiggleTile_, WIGGLE_TIME);
    else wiggleTween_->reset(wiggleTile_, WIGGLE_TIME);
    wiggleTween_->rotateTo(WIGGLE_ANGLE);
    wiggleTween_->reverse = true;
    wiggleTween_->repeatCount = WIGGLE_REPEATS;
    wiggleTween_->onComplete = [this] { wiggleHolder_->removeChildren(); };
    j->add(wiggleTween_);
}

void VGame::showGiftWindow(int /*uiPos*/, const Json& /*receiver*/) {
    // TODO(component): the gift picker gets the receiver and its screen seat, above everything.
}

void VGame::giftSent(int giftId, const std::string& senderUID, const std::string& receiverUID) {
    auto& gifts = GiftingUtils::instance();
    const double cost = amount(gifts.getGiftCost(giftId));
    auto texture = gifts.getGiftTexture(giftId);
    if (!texture) return;
    UserFrame *sender = nullptr, *receiver = nullptr;
    for (auto& f : frames_) {
        if (f->isEmpty()) continue;
        if (f->uid() == senderUID) sender = f.get();
        if (f->uid() == receiverUID) receiver = f.get();
    }
    if (sender) sender->updateBalance(-cost);
    if (!receiver) return;
    auto picture = std::make_shared<display::Image>(texture);
    picture->name = "gift";
    picture->touchable = false;
    auto* j = juggler();
    if (!sender || !j) {
        receiver->addGift(picture);
        return;
    }
    const auto from = sender->giftContainer().localToGlobal({0, 0});
    const auto to = receiver->giftContainer().localToGlobal({0, 0});
    const auto start = giftLayer_->globalToLocal(from);
    const auto end = giftLayer_->globalToLocal(to);
    picture->setPosition(start.x, start.y);
    giftLayer_->addChild(picture);
    auto tween = j->tween(picture, GIFT_FLIGHT_TIME, display::Ease::EaseOut);
    tween->moveTo(end.x, end.y);
    tween->onComplete = [this, picture, receiver] {
        giftLayer_->removeChildren();
        receiver->addGift(picture);
    };
}

void VGame::gameEnded(bool /*isOwner*/, const Json& winner, double /*winnerChips*/, double gameCost,
                      int playerCount, bool isDouble, bool riskWon, int thrownTile, double riskAmount) {
    landThrowFlight();
    animateLayer_->removeChildren();
    for (auto& f : frames_) f->prepareForNewGame();
    doubleButton_->visible = false;
    thrownTilesButton_->visible = false;
    // TODO(component): hide the thrown-tiles viewer; the menu's arrangement items are disabled.
    ending_ = true;
    lastWinner_ = winner;

    gameCost = amount(gameCost);
    riskAmount = amount(riskAmount);
    const int count = playerCount > 0 ? playerCount : 0;
    const double won = count * gameCost + (riskWon ? (count - 1) * riskAmount : 0);
    const std::string winnerUid =
        winner.is_object() && winner.contains("uid") && winner["uid"].is_string() ? winner["uid"].get<std::string>() : "";

    UserFrame* winnerFrame = nullptr;
    for (auto& f : frames_) {
        if (f->isEmpty()) continue;
        if (!winnerUid.empty() && f->uid() == winnerUid) {
            f->updateBalance(won);
            winnerFrame = f.get();
        } else if (riskWon) {
            f->updateBalance(-riskAmount);
        }
    }
    if (!winnerFrame) {
        // The winner stood up after winning: the frame recorded at the hand's start, if still held.
        if (auto it = startingPlayers_.find(winnerUid); it != startingPlayers_.end() && !it->second->isEmpty())
            winnerFrame = it->second;
    }
    if (!winnerFrame) {
        logger.error("Winner left!");
        onEndingComplete();
        return;
    }
    // TODO(component): the end-of-hand animation shows the winner (screen seat, uid, name, the
    // amount won, the end type, thrownTile) above everything and ends in onEndingComplete.
    (void)isDouble;
    (void)thrownTile;
    onEndingComplete();
}

void VGame::onEndingComplete() {
    ending_ = false;
    if (istaka_) istaka_->clean();
    for (auto& p : piles_) {
        p->clear();
        p->visible = true;
    }
    // TODO(component): remove the end-of-hand animation; the notifier's next-hand countdown starts.
    endedAnimSignal.emit();
}

void VGame::playersLeftAlone(int playerCount) {
    prepareForNewGame();
    updateNotifier(playerCount);
}

void VGame::removeDraggingTile() {
    if (dragLayer_) dragLayer_->removeChildren();
    // A tile dropped with its drag would otherwise lock every later drag and the menu.
    GameVars::selectedTile.reset();
}

void VGame::updateMyChips(double chips) {
    for (auto& f : frames_)
        if (!f->isEmpty() && f->uid() == UserInfo::fbId) f->setChips(chips);
}

void VGame::onMenuAction(int /*action*/) {
    // TODO(component): the in-game menu's actions (hide, leave, bug report), ignored while a
    // tile is dragged.
}

std::vector<TablePlayer> VGame::getSittingPlayers() const {
    std::vector<TablePlayer> out;
    for (const auto& f : frames_)
        if (f)
            if (auto p = f->tablePlayer()) out.push_back(std::move(*p));
    return out;
}

std::array<std::string, 4> VGame::formReportingUsers() const {
    std::array<std::string, 4> out{};
    for (int u = 0; u < 4; ++u)
        if (frames_[u]) out[static_cast<std::size_t>(u)] = frames_[u]->uid();
    return out;
}

}  // namespace okey
