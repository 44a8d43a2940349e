/*
 * Keeps the client's picture of one table up to date: who owns it, who sits where and who watches.
 * A create, join or sit reply sets the player's own place, and later pushes move other people
 * between the seats and the spectator list. The setters mirror part of this state into UserInfo
 * and GameVars, so seat, turn and hand flags have to change through them. Each change is then
 * announced by post events, whose listeners find the model already updated. When someone stands or
 * leaves, the seat is emptied first, then the owner is settled, and only then does aloneCheck()
 * decide what becomes of the hand.
 */
#include "models/GameManager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "utils/SoundList.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/UserInfo.h"
#include "net/TableRecords.h"
#include "platform/mvc/EventBus.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"

namespace okey {

namespace {

using Records = TableRecords;

}  // namespace

// The first request for a type misses both loops and adds a row; later requests from the same
// address stop at the first loop. Rows are never removed, so the returned reference stays valid as
// the deque grows.
const platform::mvc::EventBus::Channel& GameManager::channelOf(const char* type) const {
    // The types are the post events' constants, texts that never change: found by address, or
    // by text where a constant was met at another address before.
    for (const Notice& n : notices_)
        if (n.type == type) return n.channel;
    for (const Notice& n : notices_)
        if (n.text == type) return n.channel;
    auto& bus = injector_.get<platform::mvc::EventBus>();
    return notices_.emplace_back(Notice{type, type, bus.channel(type)}).channel;
}

bool GameManager::heard(const char* type) const { return channelOf(type).heard(); }

// The payload is built by the caller even when nobody listens, which is why callers with a whole
// player record to copy ask heard() first.
void GameManager::notify(const char* type, PostEvent::Payload payload) {
    injector_.get<platform::mvc::EventBus>().raiseIfHeard<PostEvent>(channelOf(type), type, std::move(payload));
}

// Any invalid seat becomes -1, the one value that means watching. Neither isOwner_ nor canSit
// follows from here, so callers set those themselves.
void GameManager::setMyPosition(int seat) {
    myPosition_ = Seat::valid(seat) ? seat : -1;
    UserInfo::onTable = myPosition_ != -1;
}

void GameManager::setGameActive(bool active) {
    gameActive_ = active;
    UserInfo::gameIsActive = active;
}

// myTurn is worked out here from myPosition_ as it stands at this moment, so the own seat has to
// be set before the turn.
void GameManager::setCurrentPlayerPos(int seat) {
    currentPlayerPos_ = Seat::valid(seat) ? seat : -1;
    GameVars::myTurn = currentPlayerPos_ == myPosition_;
}

void GameManager::setDouble(bool d) {
    double_ = d;
    GameVars::isDouble = d;
}

void GameManager::createGame(const TableOptions& t, std::optional<TablePlayer> me) {
    gameId_ = t.gameId;
    GameVars::currentGameId = t.gameId;
    gameCost_ = t.gameCost;
    riskAmount_ = t.riskAmount;
    isQuick_ = t.isQuick;
    isPeered_ = t.isPeered;
    isSecure_ = t.isSecure;
    isGostergeli_ = t.isGostergeli;
    turnCount_ = t.turnCount;
    currentTurn_ = t.currentTurn;

    isOwner_ = true;
    setMyPosition(0);
    ownerPosition_ = 0;
    GameVars::canSit = false;

    watchers_.clear();
    seats_.clear();
    // A missing record, or one without a seat, does not stop the table from opening: the player
    // still counts as owner at seat 0, but seats_ stays empty.
    if (me && !seats_.seat(std::move(*me))) logger.error("Own record left out: it names no seat");
    setGameActive(false);

    auto& views = ViewManager::instance();
    views.closeView(ViewKeys::CREATE_GAME);
    views.openView(ViewKeys::GAME);
}

void GameManager::joinGame(JoinedTable t) {
    gameId_ = t.options.gameId;
    GameVars::currentGameId = t.options.gameId;
    gameCost_ = t.options.gameCost;
    riskAmount_ = t.options.riskAmount;
    seats_ = std::move(t.players);
    watchers_ = std::move(t.spectators);
    ownerPosition_ = Seat::valid(t.ownerPos) ? t.ownerPos : -1;  // -1: nobody owns the table
    turnCount_ = t.options.turnCount;
    currentTurn_ = t.options.currentTurn;
    setMyPosition(t.myPos);
    isQuick_ = t.options.isQuick;
    isPeered_ = t.options.isPeered;
    isSecure_ = t.options.isSecure;
    isGostergeli_ = t.options.isGostergeli;
    GameVars::canSit = myPosition_ == -1;
    // A spectator never owns the table, whatever owner seat came with it.
    isOwner_ = myPosition_ != -1 && ownerPosition_ == myPosition_;

    // The payload true goes with changes of the player's own place (join, sit, own stand); changes
    // that concern others raise the event without it.
    notify(PostEvent::PLAYERS_CHANGED, true);

    setGameActive(t.gameActive);
    // Without a running hand the turn, indicator, pile count and double flag keep their old
    // values, because gameStarted() sets them all at the next deal.
    if (t.gameActive) {
        // The join reply does not say whose turn it is: the next throw does.
        setCurrentPlayerPos(-1);
        if (GameLayers::game) GameLayers::game->cleanGameArea();
        setDouble(false);
        setIndicator(t.gosterge);
        GameVars::pileCount = t.pileCount;
        GameVars::lastThrown = GameVars::NONE_THROWN;
        GameVars::gostergeShown = false;
    }
}

void GameManager::sit(int pos, bool owner, std::optional<TablePlayer> me) {
    removeFromSpectators(UserInfo::fbId);
    setMyPosition(pos);
    // The flag as the server gives it; the owner seat is the stand and leave pushes' to move.
    isOwner_ = owner && myPosition_ != -1;
    GameVars::canSit = false;
    // Seated before the count below is read: with one player already waiting, numPlayers() goes
    // from 1 to 2 and an owner gets CAN_START_GAME.
    if (me) seatReplacing(std::move(*me));

    notify(PostEvent::PLAYERS_CHANGED, true);
    if (numPlayers() > 1 && isOwner_) notify(PostEvent::CAN_START_GAME);
    notify(PostEvent::SAT_ON_TABLE);
}

// Keeps one record per seat and one seat per uid. If B is kept at seat 3 and A at seat 1, and A
// now sits at 3, B is dropped, A's old record at 1 is dropped, and the new record goes to 3.
void GameManager::seatReplacing(TablePlayer player) {
    assert(Seat::valid(player.pos));  // the parsers seat nobody without a seat
    // The server says who sits now: a record still kept for that seat, or for that player at
    // another seat, is one whose leave or stand never arrived.
    const int seat = player.pos;
    if (const TablePlayer* stale = seats_.at(seat); stale && stale->uid != player.uid)
        logger.warn("Seat " + std::to_string(seat) + " still held " + stale->uid + ": replaced by " + player.uid);
    // Done before the search by uid, so a player repeated at the same seat is simply refreshed and
    // not reported as moved.
    seats_.unseat(seat);
    if (const TablePlayer* moved = seats_.find(player.uid)) {
        logger.warn(player.uid + " was still kept at seat " + std::to_string(moved->pos) + ": now at " +
                    std::to_string(seat));
        seats_.unseat(moved->pos);
    }
    seats_.seat(std::move(player));
}

void GameManager::playerSit(TablePlayer player) {
    removeFromSpectators(player.uid);
    // Taken now because the record is moved away on the next line.
    const std::string name = player.announcedName();
    seatReplacing(std::move(player));
    showSystemMessage(name == "Admin" ? "Admin masaya oturdu." : name + " masaya oturdu.");
    SoundManager::instance().playSound(SoundList::PLAYER_SIT);
    notify(PostEvent::PLAYERS_CHANGED);
    if (numPlayers() > 1) notify(PostEvent::CAN_START_GAME);
}

void GameManager::playerCame(TablePlayer player) {
    const bool listed = std::ranges::any_of(watchers_, [&](const TablePlayer& w) { return w.uid == player.uid; });
    if (listed || watchers_.size() >= Records::MAX_SPECTATORS) {
        // A repeated arrival is harmless: traced, not reported.
        RLogger::trace("Came push dropped: " + player.uid + " watches already, or the list is full");
        return;
    }
    // The server says the player watches now: a seat still kept for them is one whose stand or
    // leave never arrived.
    if (const TablePlayer* stale = seats_.find(player.uid)) {
        logger.warn(player.uid + " was still kept at seat " + std::to_string(stale->pos) + ": now watching");
        seats_.unseat(stale->pos);
        notify(PostEvent::PLAYERS_CHANGED);
    }
    player.pos = -1;
    // Copied only when someone listens.
    std::optional<TablePlayer> arrival;
    // Has to come before the move into watchers_ below, which leaves the record emptied.
    if (heard(PostEvent::PLAYER_JOINED)) arrival = player;
    // An unseen arrival gets no list entry and no table message, yet PLAYER_JOINED is still raised
    // for it.
    if (player.status != 4) {  // 4: unseen
        const std::string name = player.announcedName();
        watchers_.push_back(std::move(player));
        notify(PostEvent::SPECTATORS_CHANGED);
        showSystemMessage(name == "Admin" ? "Admin masaya katıldı." : name + " masaya katıldı.");
    }
    if (arrival) notify(PostEvent::PLAYER_JOINED, std::move(*arrival));
}

// Only a seated player can become owner: an unknown uid is logged and the previous owner seat
// stays. Callers empty the seat of whoever stood or left first, so that person cannot be found
// here.
void GameManager::updateOwner(const std::string& ownerUid) {
    const TablePlayer* owner = seats_.find(ownerUid);
    if (!owner) {
        logger.error("New owner is not found! Impossible");
        return;
    }
    if (owner->pos == ownerPosition_) return;
    ownerPosition_ = owner->pos;
    isOwner_ = myPosition_ != -1 && ownerPosition_ == myPosition_;
    notify(PostEvent::OWNER_CHANGED);
    if (isOwner_) showSystemMessage("Masa sahibi sizsiniz.");
}

void GameManager::playerStand(int seat, const std::string& ownerUid) {
    if (const TablePlayer* standing = seats_.at(seat)) {
        // Copied while the record is still seated, since unseat() below takes it out of the seat
        // that the pointer refers to.
        const std::string name = standing->announcedName();
        showSystemMessage(name == "Admin" ? "Admin masadan kalktı." : name + " masadan kalktı.");
        auto stander = seats_.unseat(seat);
        stander->pos = -1;
        watchers_.push_back(std::move(*stander));
    }
    updateOwner(ownerUid);
    notify(PostEvent::PLAYER_LEFT, seat);
    if (Seat::valid(seat) && seat == myPosition_) {
        // Needed even after updateOwner(): if the last seated player stands, no new owner is found
        // there and the flag would otherwise stay set.
        isOwner_ = false;
        setMyPosition(-1);
        GameVars::canSit = true;
        if (GameLayers::game) GameLayers::game->cleanGameArea();
        notify(PostEvent::STAND);
        notify(PostEvent::PLAYERS_CHANGED, true);
    } else {
        notify(PostEvent::PLAYERS_CHANGED);
    }
    aloneCheck();
}

// The record is dropped rather than moved to the spectators, and PLAYER_LEFT is the event that
// tells listeners about the emptied seat.
void GameManager::playerLeft(int seat, const std::string& ownerUid) {
    if (const TablePlayer* leaving = seats_.at(seat)) {
        const std::string name = leaving->announcedName();
        showSystemMessage(name == "Admin" ? "Admin masadan ayrıldı." : name + " masadan ayrıldı.");
        seats_.unseat(seat);
    }
    updateOwner(ownerUid);
    notify(PostEvent::PLAYER_LEFT, seat);
    aloneCheck();
}

// Counts seats, not spectators, so for someone watching, alone means that at most one player is
// still seated. A running hand ends at that point for everyone; with two or more left it goes on
// and nothing is raised. Between hands only the owner is told whether to wait or start. For
// example, an owner left with 1 player in a running hand gets PLAYERS_LEFT_ME_ALONE.
void GameManager::aloneCheck() {
    const bool alone = numPlayers() <= 1;
    if (isOwner_) {
        if (alone && gameActive_) {
            if (GameLayers::game) GameLayers::game->prepareForNewGame();
            setGameActive(false);
            notify(PostEvent::PLAYERS_LEFT_ME_ALONE);
        } else if (alone) {
            notify(PostEvent::STILL_WAITING_PLAYERS);
        } else if (!gameActive_) {
            notify(PostEvent::CAN_START_GAME);
        }
    } else if (alone && gameActive_) {
        if (GameLayers::game) GameLayers::game->prepareForNewGame();
        setGameActive(false);
        notify(PostEvent::PLAYERS_LEFT_HIM_ALONE);
    }
}

// A uid that is not listed changes nothing and raises nothing, so the sit paths can call this for
// someone who never watched.
void GameManager::removeFromSpectators(const std::string& uid) {
    const auto it = std::ranges::find_if(watchers_, [&](const TablePlayer& w) { return w.uid == uid; });
    if (it == watchers_.end()) return;
    watchers_.erase(it);
    notify(PostEvent::SPECTATORS_CHANGED);
}

// The spectators and table settings are left in place; the next createGame() or joinGame()
// overwrites them.
void GameManager::leaveGame() {
    isOwner_ = false;
    seats_.clear();
    // Off the table and out of its hand: the lobby must not think the player still sits in a
    // running hand (a dropped connection would then take the reconnect path).
    setMyPosition(-1);
    setGameActive(false);
    lastActiveGameId_.clear();
    if (GameLayers::game) GameLayers::game->cleanGameArea();
    notify(PostEvent::CLEAR_CHAT);
}

// The change is a difference, not a new total: 500 chips with -20 become 480. Someone who is not
// seated is ignored.
void GameManager::updatePlayersChips(const std::string& uid, double change) {
    TablePlayer* player = seats_.find(uid);
    if (!player) return;
    player->chips += change;
    // Written before the event so that the copy sent out carries it. The record's own chips entry
    // is not touched here; winnerRecord() writes the current amount over it when the hand ends.
    player->record["userId"] = uid;
    if (heard(PostEvent::PLAYER_CHIP_CHANGED)) notify(PostEvent::PLAYER_CHIP_CHANGED, *player);
}

void GameManager::showSystemMessage(const std::string& text) { notify(PostEvent::SYSTEM_MESSAGE, text); }

// Searches the seats only, so a spectator's uid is logged as an error and gives an empty name.
std::string GameManager::getPlayerName(const std::string& uid) const {
    if (const TablePlayer* player = seats_.find(uid)) return player->name;
    logger.error("Player " + uid + " is not in the game");
    return "";
}

// The viewpoint moves when the player sits or stands, or when the owner changes while watching, so
// a result kept from before such a change may name the wrong screen seat.
int GameManager::getUIPos(int seat) const { return screenSeatOf(seat, viewpointSeat()); }

}  // namespace okey
