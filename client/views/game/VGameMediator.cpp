/*
 * Translates model events into calls on the table view, and the view's signals into service
 * requests, while the table is on display. Handlers read seats, costs and times from GameManager
 * when an event arrives; the payload adds only what belongs to that event. One timer serves all
 * turns: a hand's start, a turn change and a restore restart it, a taken tile lengthens it, and
 * the end of a hand stops it. After a hand, control comes back through the view's endedAnimSignal
 * and then the notifier's controlSignal, which may request the next hand.
 */
#include "views/game/VGameMediator.h"

#include <cassert>
#include <cmath>

#include "constants/ViewKeys.h"
#include "events/AppEvent.h"
#include "events/PostEvent.h"
#include "game/GameVars.h"
#include "models/ChatManager.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/RatingTracker.h"
#include "models/ServiceManager.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "net/JsonRead.h"
#include "objects/ChatMessage.h"
#include "objects/GameEndedInfo.h"
#include "objects/GiftSent.h"
#include "objects/GostergeInfo.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/services/AppHost.h"
#include "models/ChatUtils.h"
#include "utils/DeviceUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/ChatBalloon.h"
#include "views/game/GiftSender.h"

namespace okey {

namespace {

using platform::mvc::Event;

// Whole ticks of 100 ms for a turn of that many seconds; never none, never a non-number.
int ticksFor(double seconds) {
    // Zero, negative and non-finite times give one tick, so the timer still completes and the
    // share in onTick has a divisor.
    if (!std::isfinite(seconds) || seconds <= 0) return 1;
    // Rounds up, so a turn is not cut short: 12.34 s gives 123.4 and thus 124 ticks. The cap is
    // applied before the cast, because converting a double beyond the range of int is undefined.
    const double ticks = std::ceil(seconds * 10);
    return ticks > 1e6 ? 1000000 : static_cast<int>(ticks);
}

}  // namespace

GameManager& VGameMediator::game() const { return inject<GameManager>(); }
ServiceManager& VGameMediator::service() const { return inject<ServiceManager>(); }

// The order matters. The view gets its source of seats before anything asks for them, and builds
// its parts in its own onRegister before connectView reaches for the notifier and the gift sender.
// Players are laid out before the notifier is set, and model events are heard only once the view
// is filled.
void VGameMediator::onRegister() {
    auto& gm = game();
    ViewManager::instance().closeView(ViewKeys::FOOTER);
    // The lambda keeps a reference to the GameManager and asks it anew on each call, so the view
    // sees current positions. onRemove takes it away again.
    view().seatingFrom([&gm] { return VGame::Seating{gm.myPosition(), gm.ownerPosition()}; });
    view().onRegister();
    view().updatePlayers(gm.seats(), gm.myPosition(), gm.ownerPosition(), true);
    view().updateGameSettings(gm.gameCost(), gm.riskAmount(), gm.isQuick(), gm.isGostergeli(), gm.turnCount(),
                              gm.currentTurn(), gm.isSecure());
    // The pot is the stake of every seated player, as a departure shows it too.
    view().updateRiskAmount(gm.riskAmount(), gm.numPlayers());
    view().updateNotifier(gm.numPlayers());
    listenToModel();
    connectView();
    // Pings run while the table waits; the start of a hand or leaving the table stops them.
    inject<ConnectionManager>().startPinging();
    appActive_ = true;
    // Paired with sleepAfter, which onRemove calls on both of its ways out.
    DeviceUtils::instance().keepAwake();
}

void VGameMediator::listenToModel() {
    listenAs<PostEvent>(PostEvent::PLAYERS_CHANGED, [this](PostEvent& e) {
        auto& gm = game();
        const auto* rebuild = e.payload<bool>();
        // A missing payload counts as no rebuild.
        view().updatePlayers(gm.seats(), gm.myPosition(), gm.ownerPosition(), rebuild && *rebuild);
        view().updateRiskAmount(gm.riskAmount(), gm.numPlayers());
        // During a hand the notifier stays out of the way; the frames and the pot are still
        // brought up to date.
        if (!gm.gameActive()) view().updateNotifier(gm.numPlayers());
    });
    listenAs<PostEvent>(PostEvent::PLAYER_LEFT, [this](PostEvent& e) {
        auto& gm = game();
        const auto* seat = e.payload<int>();
        view().updateRiskAmount(gm.riskAmount(), gm.numPlayers());
        // A bad seat skips only the departure itself; the pot and the counter follow the model's
        // player count either way.
        if (seat && Seat::valid(*seat)) view().playerLeft(*seat, gm.gameActive());
        else logger.warn("Player left from no seat");
        view().resetCounter(gm.numPlayers());
    });
    listen(PostEvent::CAN_START_GAME, [this](Event&) { refreshNotifier(); });
    listen(PostEvent::OWNER_CHANGED, [this](Event&) {
        view().ownerChanged(game().ownerPosition());
        if (!game().gameActive()) refreshNotifier();
    });
    listen(PostEvent::STILL_WAITING_PLAYERS, [this](Event&) { refreshNotifier(); });
    listen(PostEvent::GAME_STARTED, [this](Event&) { onGameStarted(); });
    listen(PostEvent::GAME_STARTED_FOR_SPECTATOR, [this](Event&) { onSpectatorGameStarted(); });
    listen(PostEvent::TURN_CHANGED, [this](Event&) {
        view().turnChanged(game().currentPlayerPos(), game().isQuick());
        startTimer(game().turnTime());
    });
    listen(PostEvent::MY_TURN, [this](Event&) { view().myTurn(); });
    listen(PostEvent::STAND, [this](Event&) {
        // Between hands the empty frames stay, since they are where a player can sit down.
        if (game().gameActive()) view().hideEmptyFrames();
    });
    listen(PostEvent::PLAYERS_LEFT_ME_ALONE, [this](Event&) { onAlone(true); });
    // The model has ended the hand as not won here; the player is told nothing beyond the alert
    // of the departures that brought it about.
    listen(PostEvent::PLAYERS_LEFT_HIM_ALONE, [this](Event&) { onAlone(false); });
    listenAs<PostEvent>(PostEvent::GAME_ENDED, [this](PostEvent& e) { onGameEnded(e); });
    listen(PostEvent::NO_TILES_LEFT, [this](Event&) { onNoTilesLeft(); });
    listenAs<PostEvent>(PostEvent::SHOW_GOSTERGE, [this](PostEvent& e) { onShowGosterge(e); });
    listenAs<PostEvent>(PostEvent::WENT_DOUBLE, [this](PostEvent& e) {
        const auto* seat = e.payload<int>();
        if (!seat || !Seat::valid(*seat)) return;
        // The seat in the event is a server seat, like myPosition, so the two compare directly;
        // the view does the mapping to the screen.
        view().updateDoubleStatus(*seat, *seat == game().myPosition());
    });
    listenAs<PostEvent>(PostEvent::SYSTEM_MESSAGE, [this](PostEvent& e) {
        if (const auto* text = e.payload<std::string>()) view().showAlert(*text);
    });
    listenAs<PostEvent>(PostEvent::CHAT_MESSAGE, [this](PostEvent& e) { onChatMessage(e); });
    listen(PostEvent::TILE_TAKEN, [this](Event&) { onTileTaken(); });
    listenAs<PostEvent>(PostEvent::GAME_RESTORED, [this](PostEvent& e) {
        auto& gm = game();
        view().updatePlayers(gm.seats(), gm.myPosition(), gm.ownerPosition(), false);
        view().turnChanged(gm.currentPlayerPos(), gm.isQuick());
        // Without a payload the whole turn time is used. With 7 seconds left the timer gets 70
        // ticks, and the ring fills from the start over those 7 seconds.
        double seconds = gm.turnTime();
        if (const auto* left = e.payload<int>()) seconds = *left;
        startTimer(seconds);
    });
    listen(PostEvent::RESTARTING_APP, [this](Event&) {
        inject<ChatManager>().setCleanHistory(true);
        // Only noted here; onRemove reads it to skip the footer, the chips request and the rating
        // prompt.
        restarting_ = true;
    });
    listenAs<PostEvent>(PostEvent::GIFT_SENT, [this](PostEvent& e) { onGiftSent(e); });
    listen(PostEvent::CHIPS_UPDATED, [this](Event&) {
        if (auto chips = inject<User>().chips()) view().updateMyChips(*chips);
    });
    listen(AppEvent::APP_DEACTIVATED, [this](Event&) { onDeactivated(); });
    listen(AppEvent::APP_ACTIVATED, [this](Event&) { appActive_ = true; });
    // The back key takes the same path as the menu's leave action, so it asks for confirmation
    // during a hand too.
    listen(AppEvent::PRESSED_BACK, [this](Event&) { onLeaveGame(); });
}

void VGameMediator::connectView() {
    auto& v = view();
    connect(v.leaveGameSignal, [this] { onLeaveGame(); });
    connect(v.throwSignal, [this](int id) {
        // Negative ids are dropped before the cast, which would turn -1 into 4294967295.
        if (id >= 0) service().throwTile(static_cast<std::uint32_t>(id));
    });
    // 1 is passed on as it is; any other value becomes 0.
    connect(v.takeSignal, [this](int from) { service().takeTile(from == 1 ? 1u : 0u); });
    connect(v.completeCheckSignal, [this](const TilePtr& tile, const VGame::Json& hand) {
        if (tile && tile->id() >= 0) service().completeCheck(static_cast<std::uint32_t>(tile->id()), hand);
    });
    connect(v.gostergeSignal, [this](int id) { service().goForGosterge(id); });
    // The view has already asked the player to confirm, so the request goes out directly.
    connect(v.doubleSignal, [this] { service().goForDouble(); });
    connect(v.endedAnimSignal, [this] { refreshNotifier(); });
    connect(timer_.ticked, [this] { onTick(); });
    connect(timer_.completed, [this] { onTimerComplete(); });
    // The view has built its parts by its own registration.
    assert(v.notifier && v.giftSender);
    connect(v.notifier->startSignal, [this] { service().startGame(); });
    // The pause after a hand is over: in the middle of a series the next hand starts itself.
    connect(v.notifier->controlSignal, [this] {
        refreshNotifier();
        if (game().isGameInTheMiddle()) service().startGame();
    });
    connect(v.giftSender->sendSignal, [this](int giftId, bool toAll) {
        GiftSender::sendGifts(service(), game(), view().giftSender->receiver.uid, giftId, toAll);
    });
    for (int u = 0; u < 4; ++u) {
        UserFrame* frame = v.frameAt(u);
        if (!frame) continue;
        // Connections to the frames are kept in their own bag, which onRemove empties before the
        // view takes itself down.
        frameConnections_ += frame->sitSignal.connect([this](int ui) {
            // The seat the frame stands for, by the mapping its players were laid out with.
            const int seat = view().serverSeatAt(ui);
            if (Seat::valid(seat)) service().sit(static_cast<std::uint32_t>(seat));
        });
        frameConnections_ += frame->getProfileSignal.connect([this](const std::string& uid) {
            auto& gm = game();
            // A tap on one's own frame is ignored while it is one's turn in a running hand. Other
            // players' profiles open at any time, and so does one's own when watching or waiting.
            if (gm.gameActive() && gm.myTurn() && !gm.isSpectating() && uid == UserInfo::fbId) return;
            service().getProfile(uid);
        });
        frameConnections_ +=
            frame->giftSignal.connect([this](int ui, const TablePlayer& player) { view().showGiftWindow(ui, player); });
    }
}

void VGameMediator::refreshNotifier() { view().updateNotifier(game().numPlayers()); }

// --- the turn timer ---

void VGameMediator::startTimer(double seconds) {
    // The reset comes first so that the count starts at zero and nothing of the previous turn is
    // carried over. A turn of 20 s then gets 200 ticks.
    timer_.reset();
    timer_.setRepeatCount(ticksFor(seconds));
    timer_.start();
}

void VGameMediator::stopTimer() { timer_.reset(); }

void VGameMediator::onTick() {
    // With the app inactive only the drawing is skipped; the count goes on, so the first tick
    // after the return shows the true share.
    if (!appActive_ || timer_.repeatCount() <= 0) return;
    // The cast prevents an integer division, which would give 0 until the last tick: 50 of 200
    // ticks is 0.25.
    view().updateProgress(static_cast<double>(timer_.currentCount()) / timer_.repeatCount());
}

void VGameMediator::onTimerComplete() {
    // Sent whichever seat's turn ran out, not just for this player's own. Between hands a
    // completed timer asks for nothing.
    if (game().gameActive()) service().idleCheck();
}

void VGameMediator::onTileTaken() {
    if (!timer_.running()) return;
    // Seconds become ticks of 100 ms. Only the total grows and the elapsed count stays, so the
    // ring steps back: with 5 extra seconds, 100 of 200 ticks would become 100 of 250, from 0.5 to
    // 0.4.
    timer_.setRepeatCount(timer_.repeatCount() + GameConstants::TAKE_EXTRA_TIME * 10);
    if (appActive_) view().updateProgress(static_cast<double>(timer_.currentCount()) / timer_.repeatCount());
}

// --- the hand ---

void VGameMediator::onGameStarted() {
    auto& gm = game();
    service().getChips();
    inject<ConnectionManager>().stopPinging();
    // The view is reset for the new hand before the stakes are taken off the balances. The first
    // turn then runs on its own time, not on turnTime.
    view().gameStarted(gm.currentPlayerPos(), gm.isQuick(), gm.turnCount(), gm.currentTurn(), gm.isSpectating());
    view().reduceGameCostFromAllPlayers(gm.gameCost(), UserInfo::fbId);
    startTimer(gm.firstTurnTime());
}

// Leaving from this dialog goes through onLeaveGame, which lets a player without a seat go without
// a second question.
void VGameMediator::onSpectatorGameStarted() {
    inject<ConnectionManager>().stopPinging();
    UIUtils::showDialog(
        "Siz Seyirciyken Oyun Başladı",
        "Tıklayıp hemen başka bir masaya geçebilirsiniz veya bu elin bitişini bekleyip yeni elde "
        "oyuna başlayabilirsiniz.",
        "Başka Masa Ara", [this] { onLeaveGame(); }, "Seyirci Kal", [] {});
    view().hideNotifier();
}

void VGameMediator::onGameEnded(PostEvent& e) {
    const auto* info = e.payload<GameEndedInfo>();
    if (!info) {
        logger.error("Hand ended without its push");
        return;
    }
    service().getChips();
    // Stopped before the ending begins, so no tick moves the ring and no idle check is sent while
    // the winner is shown.
    stopTimer();
    view().gameEnded(game().isOwner(), info->winner, info->winnerChips, info->gameCost, info->playerCount,
                     info->isDouble, info->riskWon, info->thrownTile, info->riskAmount);
}

void VGameMediator::onNoTilesLeft() {
    // The dragged tile goes first, before the view clears the table. noTilesLeft emits
    // endedAnimSignal itself, so the notifier is refreshed within that call.
    view().removeDraggingTile();
    stopTimer();
    view().noTilesLeft();
    // The stakes come back with no winner.
    service().getChips();
}

// Both ways of a hand ending through departures come here, and only the player who won it gets the
// dialog. There is no winner animation, so the view goes straight back to the notifier.
void VGameMediator::onAlone(bool withDialog) {
    view().removeDraggingTile();
    if (withDialog)
        UIUtils::showDialog("Oyunu Herkes Terketti", "Oyunu herkes terkettiği için siz kazandınız.", "Tamam");
    stopTimer();
    view().playersLeftAlone(game().numPlayers());
    service().getChips();
}

void VGameMediator::onShowGosterge(PostEvent& e) {
    const auto* info = e.payload<GostergeInfo>();
    if (!info || !Seat::valid(info->winner)) return;
    auto& gm = game();
    // rewardGiven decides whether balances move, and below, together with isGostergeli, whether
    // the message names a sum. The display needs only the seat; a seat found empty afterwards
    // costs just the message.
    view().showGosterge(info->winner, info->rewardGiven, info->reward);
    if (info->winner == gm.myPosition()) GameVars::gostergeShown = true;
    const TablePlayer* winner = gm.seatedAt(info->winner);
    if (!winner) {
        logger.error("Exception at showing system message.");
        return;
    }
    const std::string& name = winner->name;
    if (gm.isGostergeli() && info->rewardGiven)
        gm.showSystemMessage(name + " gösterge yaptı ve " + UIUtils::currency(info->reward) + " Çip kazandı.");
    else gm.showSystemMessage(name + " gösterge yaptı.");
}

void VGameMediator::onChatMessage(PostEvent& e) {
    const auto* message = e.payload<ChatMessage>();
    // Checked before anything is shown, so a muted sender raises neither the badge nor a balloon.
    if (!message || ChatUtils::isMuted(message->senderUID)) return;
    if (const auto unread = inject<ChatManager>().getUnreadCount(); unread > 0)
        view().hasUnread(unread > 99 ? 99 : static_cast<int>(unread));
    // A negative place means there is no frame to speak from, and the message then shows no
    // balloon.
    if (const int ui = ChatBalloon::seatFor(*message, game()); ui >= 0) view().showBalloon(message->text, ui);
}

void VGameMediator::onGiftSent(PostEvent& e) {
    // The chips are asked for even if the payload is missing; only the flight and the message need
    // it.
    service().getChips();
    const auto* gift = e.payload<GiftSent>();
    if (!gift) return;
    view().giftSent(static_cast<int>(gift->giftId), gift->senderUID, gift->receiverUID);
    game().showSystemMessage(GiftSender::giftMessage(*gift));
}

// --- leaving and the lifecycle ---

void VGameMediator::onLeaveGame() {
    auto& gm = game();
    // Nothing is at stake between hands or for a spectator, so they leave at once. A seated player
    // in a running hand is first told the stake that would be lost.
    if (!gm.gameActive() || gm.myPosition() < 0) {
        service().leaveGame();
        return;
    }
    UIUtils::showDialog(
        "Masadan Kalk",
        "Ortaya koyduğunuz " + UIUtils::currency(gm.gameCost()) + " çipi kaybedeceksiniz! Emin misiniz?", "Evet",
        [this] { service().leaveGame(); }, "Hayır", [] {});
}

void VGameMediator::onDeactivated() {
    appActive_ = false;
    // Away during the pause between hands, the player would hold up the next one.
    const bool debugger =
        injector().has<platform::services::AppHost>() && inject<platform::services::AppHost>().debuggerRuntime();
    // Only the countdown makes going to the background a departure; during a hand the player keeps
    // the seat. A debugger is exempt, and AppHost is looked up only if it is registered.
    if (view().notifier->onCountdown() && !debugger) service().leaveGame();
}

// Undoes onRegister: the frame signals and the source of seats are cut before the view takes
// itself down, so neither reaches back here during that. Pings and the timer are stopped before
// the other views are dealt with.
void VGameMediator::onRemove() {
    frameConnections_.clear();
    view().seatingFrom(nullptr);
    view().onRemove();
    inject<ConnectionManager>().stopPinging();
    stopTimer();
    auto& chat = inject<ChatManager>();
    chat.setCleanHistory(true);
    auto& views = ViewManager::instance();
    views.closeView(ViewKeys::CHAT);
    views.closeView(ViewKeys::FRIEND_LIST);
    chat.resetGameHistory();
    // Closed by a restart: the sign-in comes next, with no lobby footer or rating over it.
    if (restarting_) {
        DeviceUtils::instance().sleepAfter();
        return;
    }
    views.openView(ViewKeys::FOOTER);
    service().getChips();
    // The prompt needs all three: no rating given yet, not shown before, and at least one game
    // won.
    if (inject<User>().appRating < 1 && !inject<RatingTracker>().rateUsViewShown() && GameTracker::gamesWon > 0) {
        if (auto* clock = juggler())
            clock->delayCall([] { ViewManager::instance().openView(ViewKeys::RATE_US); }, RATE_US_DELAY);
    }
    DeviceUtils::instance().sleepAfter();
}

}  // namespace okey
