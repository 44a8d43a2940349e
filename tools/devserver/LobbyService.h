#pragma once
// The lobby: rooms, the tables of a room, opening and joining tables, play-now, the chip
// leaders, the player's chips and settings, and the app rating.
#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
struct Account;

class LobbyService {
public:
    static constexpr std::size_t LEADERS = 20;

    explicit LobbyService(World& world) : world_(world) {}

    void getRooms(Session&, Account&, const Json&);
    void joinRoom(Session&, Account&, const Json&);
    void leaveRoom(Session&, Account&, const Json&);
    void getGames(Session&, Account&, const Json&);
    void createGame(Session&, Account&, const Json&);
    void joinGame(Session&, Account&, const Json&);
    void playNow(Session&, Account&, const Json&);
    void leaderboard(Session&, Account&, const Json&);
    void chips(Session&, Account&, const Json&);
    void settings(Session&, Account&, const Json&);
    void rateApp(Session&, Account&, const Json&);

private:
    World& world_;
};

}  // namespace okey::devserver
