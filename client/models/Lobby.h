#pragma once
// The client's copy of the rooms, the current room's tables, which room the player is in or
// joining, and the online count. Premium-tier rooms are hidden and the first rooms' player counts
// are shown multiplied. One instance for the run, never reset.
#include <cstdint>
#include <deque>

#include <nlohmann/json.hpp>

namespace okey {

class Lobby {
public:
    using Json = nlohmann::ordered_json;

    static constexpr double MULTIPLIER = 2.4;
    static constexpr std::size_t MULTIPLIED_ROOMS = 6;

    // Null until the first room list; an array of room objects afterwards.
    const Json& rooms() const { return rooms_; }
    // Drops premium rooms and multiplies the first six counts when six or more remain. Null is
    // stored as null; a value that is not a list is refused and the last list stays.
    void setRooms(Json rooms);

    // Null or the last "gameList" as it came; the table list sorts it in place.
    Json& games() { return games_; }
    const Json& games() const { return games_; }
    void setGames(Json games) { games_ = std::move(games); }

    // The integer members keep the whole part of what they are given (NaN or too large: 0).
    std::int32_t numOnline() const { return numOnline_; }
    void setNumOnline(double n);
    std::int32_t joiningRoomId() const { return joiningRoomId_; }
    void setJoiningRoomId(double id);
    std::int32_t roomId() const { return roomId_; }

    // A join request went out for `id`: it becomes joiningRoomId and waits for its reply. The
    // server answers joins in the order they were sent, so each reply is paired with its own
    // request; overlapping taps can then never put the player in a room the server refused.
    void joinRequested(double id);
    // The room the join reply now being handled answers: the oldest waiting request, or
    // joiningRoomId when none waits (a reply the client did not ask for in this opening).
    std::int32_t takeJoinAnswered();
    // Requests whose replies can no longer come (the connection went down meanwhile).
    void forgetPendingJoins() { pendingJoins_.clear(); }
    std::size_t pendingJoins() const { return pendingJoins_.size(); }
    void setRoomId(double id);

    // The current room's (multiplied) count; without a current room, the value last written.
    std::int32_t playersInRoom() const;
    void setPlayersInRoom(double n);

    // The first room with that id, or null when there is none or no list.
    const Json* getRoom(std::int64_t id) const;
    const Json* currentRoom() const { return getRoom(roomId_); }

private:
    Json rooms_;
    Json games_;
    std::int32_t numOnline_ = 0;
    std::int32_t joiningRoomId_ = 0;
    std::int32_t roomId_ = 0;
    std::int32_t playersInRoom_ = 0;
    std::deque<std::int32_t> pendingJoins_;
};

}  // namespace okey
