// What the table view shows around the moves: alerts, balloons and the unread badge, the start
// and end of a hand, going double, the indicator, gifts, and the seat lists of the profile card.
#include <cmath>

#include "constants/ViewKeys.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "platform/display/Juggler.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/HandEnding.h"
#include "views/game/MenuActions.h"
#include "views/game/NotifierState.h"
#include "views/game/VGame.h"

namespace okey {

namespace display = platform::display;

namespace {

// Amounts from the server that are not numbers count as nothing.
double amount(double v) { return std::isfinite(v) ? v : 0; }

}  // namespace

void VGame::showAlert(const std::string& message) {
    lastAlert_ = message;
    alert_->show(message);
}

// uiPos is a place on the screen, not a server seat. A text for a place without a frame is dropped
// silently.
void VGame::showBalloon(const std::string& text, int uiPos) {
    if (auto* frame = frameAt(uiPos)) frame->chat(text);
}

void VGame::hasUnread(int unreadCount) { unreadBadge_->hasUnread(unreadCount); }

void VGame::myTurn() {
    auto& views = ViewManager::instance();
    if (views.isOpen(ViewKeys::CHAT)) views.closeView(ViewKeys::CHAT);
}

// --- the start notifier ---

void VGame::updateNotifier(int numPlayers) {
    // From gameEnded until the ending completes, the notifier is left as it is. endedAnimSignal is
    // emitted after ending_ is cleared, and the mediator answers it with a fresh call here.
    if (ending_) return;
    const Seating now = seating();
    const bool isOwner = now.owning();
    // Having no seat outranks the player count. A seated owner with three players gets
    // CAN_START_GAME but no automatic start; the fourth player sets that off, and startAuto is
    // told whether this player is the owner.
    if (now.mySeat == -1) {
        notifier->updateState(NotifierState::NOT_SITTING);
    } else if (numPlayers <= 1) {
        notifier->updateState(NotifierState::WAITING_PLAYERS);
        notifier->stopAutoStart();
    } else {
        notifier->updateState(isOwner ? NotifierState::CAN_START_GAME : NotifierState::WAITING_OWNER_TO_START);
        if (numPlayers == 4) notifier->startAuto(isOwner);
    }
    setStartButtonEnabled(numPlayers);
}

void VGame::resetCounter(int playerCount) {
    if (ending_) return;
    // With turnCount_ 5, hand 2 is inside the series and hand 5 is not. Inside it the counter
    // survives a departure as long as two players remain; with one left it is reset all the same.
    const bool inSeries = multiHand_ && currentTurn_ > 0 && currentTurn_ < turnCount_;
    if (!inSeries || playerCount < 2) notifier->resetCounter(playerCount);
    setStartButtonEnabled(playerCount);
}

// A secure table can't be started by exactly three players, while two or four are accepted. After
// a hand the button is left alone until the notifier is out of its post-game state.
void VGame::setStartButtonEnabled(int numPlayers) {
    if (notifier->isPostGame()) return;
    notifier->toggleStartable(!(secure_ && numPlayers == 3));
}

void VGame::hideNotifier() { notifier->visible = false; }

// --- the hand ---

void VGame::gameStarted(int currentPos, bool /*isQuick*/, int turnCount, int currentTurn, bool isSpectator) {
    // A hand dealt during the last one's ending or pause ends them: no completion, countdown or
    // start request of the last hand reaches this one.
    if (_endingAnim->running()) _endingAnim->cancel();
    _endingAnim->removeFromParent();
    ending_ = false;
    lastWinner_ = Json();
    notifier->stopAutoStart();
    notifier->prepare();
    hideNotifier();
    menu_->gameStarted(!isSpectator);
    wiggle_->clear();
    // Whatever ended the last hand, nothing of its double state is left.
    for (auto& f : frames_) f->prepareForNewGame();
    doubles_->handStarted(!isSpectator);
    // The viewer holds this very list: emptied, never replaced.
    if (thrownTiles_) thrownTiles_->clear();
    else thrownTiles_ = std::make_shared<std::vector<int>>();
    turnChanged(currentPos, false);
    hideEmptyFrames();
    // Maps each uid seated at the deal to its frame, so gameEnded can still find a winner who
    // stood up. The pointers are borrowed from frames_ and hold only as long as those frames live.
    startingPlayers_.clear();
    for (auto& f : frames_)
        if (!f->isEmpty() && !f->uid().empty()) startingPlayers_[f->uid()] = f.get();
    currentTurn_ = currentTurn;
    turnCount_ = turnCount;
}

void VGame::onDoubleButton() {
    // A tile still being dragged is let go before the dialog covers the table. The request goes
    // out only from the confirming answer; the other one does nothing.
    dragLayer_->removeChildren();
    GameVars::selectedTile.reset();
    UIUtils::showDialog(
        "Çifte Git", "Çifte Gitmek İstediğinizden Emin Misiniz?", "Evet", [this] { doubleSignal.emit(); }, "Hayır",
        [] {});
}

void VGame::onThrownTilesButton() {
    // The viewer needs a list even before the first hand. It shares this one, so gameStarted can
    // empty it in place.
    if (!thrownTiles_) thrownTiles_ = std::make_shared<std::vector<int>>();
    doubles_->showThrownTiles(thrownTiles_);
}

// pos is a server seat and goes through uiSeat first. The alert is shown for whoever doubled, but
// doubles_ changes only when it was this player.
void VGame::updateDoubleStatus(int pos, bool meDouble) {
    auto* frame = frameAt(uiSeat(pos));
    if (!frame) {
        logger.error("Double of no seat: " + std::to_string(pos));
        return;
    }
    frame->wentDouble();
    if (frame->player()) showAlert(UIUtils::removeSurname(frame->player()->name) + " çifte gidiyor.");
    if (meDouble) doubles_->wentDouble();
}

// The animation plays in any case; balances move only with updateChips. Every other occupied frame
// pays the full reward, so with 100 and three others each loses 100 and the shower gains 300. An
// infinite or NaN reward becomes 0.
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
    if (GameVars::gosterge) wiggle_->play(*GameVars::gosterge);
}

void VGame::showGiftWindow(int uiPos, const TablePlayer& /*receiver*/) {
    auto* frame = frameAt(uiPos);
    // The window gets the player the frame holds now rather than the one passed in, so a seat
    // emptied in the meantime opens nothing.
    auto player = frame ? frame->tablePlayer() : std::nullopt;
    if (!player) return;
    giftSender->show(*this, uiPos, std::move(*player));
}

void VGame::giftSent(int giftId, const std::string& senderUID, const std::string& receiverUID) {
    std::vector<GiftSeat> seats;
    for (auto& f : frames_) {
        // The callbacks capture this plain pointer by value, not the loop variable, which is gone
        // after each round. They need the frame to outlive the gift's flight.
        UserFrame* frame = f.get();
        seats.push_back(GiftSeat{f->uid(), &f->giftContainer(),
                                 [frame](double change) { frame->updateBalance(change); },
                                 [frame](std::shared_ptr<display::Image> image) { frame->addGift(std::move(image)); }});
    }
    GiftSender::flyGift(giftId, senderUID, receiverUID, seats, *giftLayer_);
}

// Clears the table, settles the sums, updates the balances and then hands over to the ending
// animation. ending_ stays true until onEndingComplete or the next gameStarted.
void VGame::gameEnded(bool /*isOwner*/, const Json& winner, double /*winnerChips*/, double gameCost, int playerCount,
                      bool isDouble, bool riskWon, int thrownTile, double riskAmount) {
    flights_->land();
    flights_->clear();
    for (auto& f : frames_) f->prepareForNewGame();
    doubles_->hide();
    menu_->gameEnded();
    ending_ = true;
    lastWinner_ = winner;

    const auto ending = HandEnding::settle(playerCount, gameCost, riskWon, riskAmount, isDouble);
    // get<std::string>() throws on a value of another type, so the object, the key and its type
    // are checked first.
    const std::string winnerUid = winner.is_object() && winner.contains("uid") && winner["uid"].is_string()
                                      ? winner["uid"].get<std::string>()
                                      : "";

    UserFrame* winnerFrame = nullptr;
    for (auto& f : frames_) {
        if (f->isEmpty()) continue;
        // The winner gains ending.won whatever the kind of ending; the other occupied seats lose
        // something here only when the risk was won.
        if (!winnerUid.empty() && f->uid() == winnerUid) {
            f->updateBalance(ending.won);
            winnerFrame = f.get();
        } else if (riskWon) {
            f->updateBalance(-ending.othersLose);
        }
    }
    if (!winnerFrame) {
        // The winner stood up after winning: the frame recorded at the hand's start, if still held.
        if (auto it = startingPlayers_.find(winnerUid); it != startingPlayers_.end() && !it->second->isEmpty())
            winnerFrame = it->second;
    }
    if (!winnerFrame) {
        logger.error("Winner left!");
        // ending_ is already true and blocks the notifier, so completion is signalled even though
        // there is nobody to animate.
        _endingAnim->sendCompleteSignal();
        return;
    }
    _endingAnim->removeFromParent();
    addChild(_endingAnim);
    _endingAnim->showWinner(winnerFrame->pos(), winnerFrame->uid(), winnerFrame->player()->name, ending.won,
                            ending.endType, thrownTile);
}

void VGame::onEndingComplete() {
    // Must come before endedAnimSignal: its listener calls updateNotifier, which returns at once
    // while ending_ is true.
    ending_ = false;
    rack().clean();
    for (auto& p : piles_) {
        p->clear();
        p->visible = true;
    }
    _endingAnim->removeFromParent();
    notifier->postGame();
    endedAnimSignal.emit();
}

void VGame::noTilesLeft() {
    // A hand without a winner: cleared at once as after any hand, then the pause and the notifier.
    prepareForNewGame();
    menu_->gameEnded();
    activeFrame_ = nullptr;
    ending_ = false;
    lastWinner_ = Json();
    notifier->postGame();
    // No animation ran, yet the same signal is sent, so the mediator refreshes the notifier just
    // as after a won hand.
    endedAnimSignal.emit();
}

void VGame::playersLeftAlone(int playerCount) {
    prepareForNewGame();
    // The count is the one after the departures: with 1 a seated player sees WAITING_PLAYERS and
    // the automatic start is stopped.
    updateNotifier(playerCount);
}

void VGame::removeDraggingTile() {
    dragLayer_->removeChildren();
    // A tile dropped with its drag would otherwise lock every later drag and the menu.
    GameVars::selectedTile.reset();
}

// Sets a total instead of adding a change, so it replaces whatever the updateBalance calls had
// summed up in the player's own frame.
void VGame::updateMyChips(double chips) {
    for (auto& f : frames_)
        if (!f->isEmpty() && f->uid() == UserInfo::fbId) f->setChips(chips);
}

void VGame::onMenuAction(int action) {
    // A tile under the finger first; the menu stays.
    if (GameVars::selectedTile && GameVars::selectedTile->stage()) return;
    // A tile that gets this far is no longer on the stage; the leftover is dropped and the action
    // goes ahead.
    GameVars::selectedTile.reset();
    switch (action) {
        case MenuActions::HIDE: menu_->hide(); break;
        case MenuActions::LEAVE:
            leaveGameSignal.emit();
            menu_->hide();
            break;
        case MenuActions::BUG_REPORT:
            ViewManager::instance().openView(ViewKeys::BUG_REPORT);
            menu_->hide();
            break;
        default: break;
    }
}

// Empty frames are skipped, so an index in the result is not a seat number.
std::vector<TablePlayer> VGame::getSittingPlayers() const {
    std::vector<TablePlayer> out;
    for (const auto& f : frames_)
        if (f)
            if (auto p = f->tablePlayer()) out.push_back(std::move(*p));
    return out;
}

// Here the index is the place on the screen, and a missing frame leaves its entry empty.
std::array<std::string, 4> VGame::formReportingUsers() const {
    std::array<std::string, 4> out{};
    for (int u = 0; u < 4; ++u)
        if (frames_[u]) out[static_cast<std::size_t>(u)] = frames_[u]->uid();
    return out;
}

}  // namespace okey
