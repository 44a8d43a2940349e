#pragma once
// Everything the server knows: accounts, rooms, tables and the connections, and the handler of
// every message code. Accounts live for the whole run (in memory only).
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include <asio.hpp>

#include "Config.h"
#include "Protocol.h"

namespace okey::devserver {

class Session;
class Table;

struct Account {
    std::string uid;
    std::string name;
    double chips = 10000;
    int status = 1;
    bool bot = false;
    int settings = 15;
    Session* session = nullptr;  // none while dropped, and for bots
    int roomId = 0;
    int tableId = 0;        // the table sat at or watched, 0 for none
    bool lostSeat = false;  // dropped in a hand and not back in time
    int played = 0;
    int won = 0;
    double maxChips = 0;
    double lastChat = -1;                           // seconds on the server's clock
    std::string version;                            // the app version it signed in with
    std::unique_ptr<asio::steady_timer> keepTimer;  // while its seat waits for a reconnect
};

struct Room {
    int id;
    const char* name;
    double minChips;
    double minCost;
    double maxCost;
};

class World {
public:
    World(asio::io_context& io, Config config);
    ~World();

    void addSession(const std::shared_ptr<Session>& session);
    void onMessage(Session& session, const Json& message);
    void onClosed(Session& session);
    void closeAll();
    // Closes every connection and keeps everything else, as a network failure would (tests).
    void dropConnections();

    void send(const Account& to, const Json& message) const;
    void log(const std::string& line) const;
    double now() const;  // seconds since the server started

    const Config& config() const { return config_; }
    asio::io_context& io() { return io_; }
    Account& botAccount();  // a fresh bot for a free seat
    void releaseBot(Account& bot);
    void removeTableLater(int tableId);
    Table* table(int id);
    const std::map<int, std::shared_ptr<Table>>& tables() const { return tables_; }
    Account* account(const std::string& uid);
    int sessionCount() const { return static_cast<int>(sessions_.size()); }

    // The chips of a desktop store pack by product id, 0 for an unknown product.
    static double packChips(const std::string& productId);

private:
    using Handler = void (World::*)(Session&, Account&, const Json&);

    // Sign-in and reconnect.
    void checkUser(Session&, const Json&);
    void registerUser(Session&, const Json&);
    void authorize(Session&, const Json&);
    void reconnect(Session&, const Json&);
    bool digestMatches(const Json& m, const std::string& uid) const;
    void bind(Session& s, Account& a);
    Json authReply(const Account& a, const char* code) const;
    Json roomsJson() const;

    // Lobby.
    void getRooms(Session&, Account&, const Json&);
    void joinRoom(Session&, Account&, const Json&);
    void leaveRoom(Session&, Account&, const Json&);
    void getGames(Session&, Account&, const Json&);
    void createGame(Session&, Account&, const Json&);
    void joinGame(Session&, Account&, const Json&);
    void playNow(Session&, Account&, const Json&);
    void leaderboard(Session&, Account&, const Json&);
    void profile(Session&, Account&, const Json&);
    void chips(Session&, Account&, const Json&);
    void settings(Session&, Account&, const Json&);
    void feedback(Session&, Account&, const Json&);
    void rateApp(Session&, Account&, const Json&);
    void friendRequest(Session&, Account&, const Json&);
    void gift(Session&, Account&, const Json&);
    void silent(Session&, Account&, const Json&);
    // At a table.
    void atTable(Session&, Account&, const Json&);
    // Store.
    void createOrder(Session&, Account&, const Json&);
    void verifyIos(Session&, Account&, const Json&);
    void verifyAndroid(Session&, Account&, const Json&);
    bool creditOrder(Account& a, const std::string& orderId, const std::string& productId);

    const Room* room(int id) const;
    Table& newTable(Account& owner, int roomId, const Json& options);
    void leaveTable(Account& a);

    asio::io_context& io_;
    Config config_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::set<std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::string, std::unique_ptr<Account>> accounts_;
    std::map<int, std::shared_ptr<Table>> tables_;
    std::map<std::string, std::pair<std::string, std::string>> orders_;  // order id -> (uid, product)
    std::set<std::string> credited_;                                     // order ids paid out
    std::map<std::string, Handler> handlers_;
    int nextTableId_ = 5001;
    int nextBot_ = 1;
    std::vector<Account*> idleBots_;
};

}  // namespace okey::devserver
