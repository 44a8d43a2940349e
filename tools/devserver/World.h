#pragma once
// Everything the server knows: accounts, rooms, tables and the connections. What each message
// code does is served by the services below, reached through one table of codes (Routes).
// Accounts live for the whole run (in memory only).
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <asio.hpp>

#include "Config.h"
#include "Protocol.h"

namespace okey::devserver {

class Session;
class Table;
class SignInService;
class LobbyService;
class SocialService;
class GiftService;
class StoreService;
class Ranking;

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
    // Friends and the requests waiting for this account's answer, by uid.
    std::set<std::string> friends;
    std::set<std::string> requestsFrom;
    int shownStatus = 0;  // the friend status last told to its friends
    int dailyDay = 0;     // the day of the daily-bonus series last paid
    long lastDaily = -1;  // the calendar day (days since the epoch) it was paid on
    bool muted = false;   // asked by its own client after repeated bad words
    // Where the ranking holds it (chips as indexed), kept by the world.
    double rankedChips = 0;
    bool ranked = false;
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

    // Sends to the account's connection, if it has one; what changed about it (its chips, its
    // table) is noted on the way, since every change reaches the player in a message.
    void send(const Account& to, const Json& message) const;
    // Sends to everyone connected at the table (seated or watching), but `except`.
    void sendToTable(int tableId, const Json& message, const Account* except) const;
    void log(const std::string& line) const;       // silent with --quiet
    void logError(const std::string& line) const;  // always
    double now() const;                            // seconds since the server started

    const Config& config() const { return config_; }
    asio::io_context& io() { return io_; }
    Account& botAccount();  // a fresh bot for a free seat
    void releaseBot(Account& bot);
    void removeTableLater(int tableId);
    Table* table(int id);
    const std::map<int, std::shared_ptr<Table>>& tables() const { return tables_; }
    Account* account(const std::string& uid);
    Account& newAccount(const std::string& uid);
    const std::unordered_map<std::string, std::unique_ptr<Account>>& accounts() const { return accounts_; }
    int sessionCount() const { return static_cast<int>(sessions_.size()); }
    int onlineCount() const;  // players (not bots) with a connection

    static const Room* room(int id);
    static const Room& firstRoom();
    Table& newTable(Account& owner, int roomId, const Json& options);
    void leaveTable(Account& a);

    // The chips of a desktop store pack by product id, 0 for an unknown product.
    static double packChips(const std::string& productId);

    SignInService& signIn() { return *signIn_; }
    LobbyService& lobby() { return *lobby_; }
    SocialService& social() { return *social_; }
    GiftService& gifts() { return *gifts_; }
    StoreService& store() { return *store_; }
    Ranking& ranking() const { return *ranking_; }

private:
    void noteChanges(const Account& a) const;

    asio::io_context& io_;
    Config config_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::set<std::shared_ptr<Session>> sessions_;
    std::unordered_map<std::string, std::unique_ptr<Account>> accounts_;
    std::map<int, std::shared_ptr<Table>> tables_;
    int nextTableId_ = 5001;
    int nextBot_ = 1;
    std::vector<Account*> idleBots_;
    std::unique_ptr<Ranking> ranking_;
    std::unique_ptr<SignInService> signIn_;
    std::unique_ptr<LobbyService> lobby_;
    std::unique_ptr<SocialService> social_;
    std::unique_ptr<GiftService> gifts_;
    std::unique_ptr<StoreService> store_;
    std::set<std::string> unknownCodes_;  // logged once each
};

}  // namespace okey::devserver
