/*
 * Turns the raw room list into the one on display and tracks which room is being joined. setRooms
 * filters and scales a list before it replaces rooms_, so readers don't meet a half-processed one.
 * joinRequested queues an id and takeJoinAnswered hands ids back oldest first, leaving roomId_ for
 * a separate setRoomId call.
 */
#include "models/Lobby.h"

#include <cmath>

#include "net/JsonRead.h"
#include "utils/TextUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {
const RLogger logger("Lobby");
}

void Lobby::setRooms(Json rooms) {
    if (rooms.is_null()) {
        rooms_ = Json();
        return;
    }
    if (!rooms.is_array()) {
        logger.warn("Room list is not a list; kept the last one.");
        return;
    }
    Json kept = Json::array();
    for (auto& room : rooms) {
        if (!room.is_object()) {
            logger.warn("Dropped a room that is not an object.");
            continue;
        }
        // Only a boolean true hides the room; a missing flag, or one sent as a number or text,
        // keeps it.
        const auto* velmor = json::field(room, "isVelmor");
        if (velmor && velmor->is_boolean() && velmor->get<bool>()) continue;
        kept.push_back(std::move(room));
    }
    // Runs after the filter, so the first six are counted among the kept rooms. A room with 7
    // users gets 7 * 2.4 = 16.8, stored as 16. With five kept rooms no count is changed.
    if (kept.size() >= MULTIPLIED_ROOMS) {
        for (std::size_t i = 0; i < MULTIPLIED_ROOMS; ++i) {
            Json& room = kept[i];
            if (auto users = json::number(room, "users")) room["users"] = TextUtils::wholeInt32(*users * MULTIPLIER);
        }
    }
    rooms_ = std::move(kept);
}

void Lobby::setNumOnline(double n) { numOnline_ = TextUtils::wholeInt32(n); }
void Lobby::setJoiningRoomId(double id) { joiningRoomId_ = TextUtils::wholeInt32(id); }
void Lobby::setRoomId(double id) { roomId_ = TextUtils::wholeInt32(id); }
void Lobby::joinRequested(double id) {
    setJoiningRoomId(id);
    // A bound against requests that were never answered piling up over a long run.
    constexpr std::size_t MAX_PENDING = 32;
    if (pendingJoins_.size() >= MAX_PENDING) pendingJoins_.pop_front();
    pendingJoins_.push_back(joiningRoomId_);
}

std::int32_t Lobby::takeJoinAnswered() {
    if (pendingJoins_.empty()) return joiningRoomId_;
    const std::int32_t id = pendingJoins_.front();
    pendingJoins_.pop_front();
    return id;
}

void Lobby::setPlayersInRoom(double n) { playersInRoom_ = TextUtils::wholeInt32(n); }

std::int32_t Lobby::playersInRoom() const {
    if (const Json* room = currentRoom()) return TextUtils::wholeInt32(json::number(*room, "users", 0));
    return playersInRoom_;
}

const Json* Lobby::getRoom(std::int64_t id) const {
    if (!rooms_.is_array()) return nullptr;
    for (const Json& room : rooms_)
        if (json::integer(room, "id") == id) return &room;
    return nullptr;
}

}  // namespace okey
