#pragma once
// The server library on its own thread and loop, on 127.0.0.1 at a free port, and scripted
// clients that speak the framing over plain blocking sockets.
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include "Config.h"
#include "Server.h"

namespace okey::devserver::testing {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";

// Quick settings: bots move at once, nothing waits long unless a test says so.
Config quickConfig();

// Polls `done` until it holds or the time is up.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds within = 3000ms);

class ServerThread {
public:
    explicit ServerThread(Config config = quickConfig());
    ~ServerThread();
    int port() const { return port_; }
    // Runs `f` on the server's thread and returns its result (for looking at the world).
    template <class F>
    auto call(F f) -> decltype(f(std::declval<World&>())) {
        std::packaged_task<decltype(f(std::declval<World&>()))()> task([&] { return f(server_->world()); });
        auto result = task.get_future();
        asio::post(io_, [&] { task(); });
        return result.get();
    }

    // The same for the server itself (its accept counts).
    template <class F>
    auto onServer(F f) -> decltype(f(std::declval<Server&>())) {
        std::packaged_task<decltype(f(std::declval<Server&>()))()> task([&] { return f(*server_); });
        auto result = task.get_future();
        asio::post(io_, [&] { task(); });
        return result.get();
    }

private:
    asio::io_context io_;
    std::unique_ptr<Server> server_;
    std::thread thread_;
    int port_ = 0;
};

class Client {
public:
    explicit Client(int port);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void send(const Json& m);
    void sendRaw(const std::string& bytes);
    // The next message, or none within the time (or when the server closed).
    std::optional<Json> next(std::chrono::milliseconds within = 3000ms);
    // Reads until a message with code `k` (and `match`), keeping the others in `skipped`.
    std::optional<Json> waitFor(const std::string& k, std::chrono::milliseconds within = 3000ms,
                                const std::function<bool(const Json&)>& match = nullptr);
    // True when the server closes the connection within the time.
    bool closedByServer(std::chrono::milliseconds within = 3000ms);
    void close();
    // Messages that arrived, not yet taken by next() (filled by pump()).
    bool pump(int timeoutMs);  // reads what is there; false when closed
    std::vector<Json> inbox;
    std::vector<Json> skipped;

    // Check-user, register when new, authorise: true on "aaa" result 0.
    bool signIn(const std::string& uid, const std::string& name, const std::string& secret = SECRET);
    Json authorizeMessage(const std::string& uid, const std::string& name, const std::string& secret = SECRET,
                          const char* code = "aaa") const;

private:
    int fd_ = -1;
    std::string partial_;
};

}  // namespace okey::devserver::testing

namespace okey::devserver::testing {

// A player that always draws from the deck and throws what it drew (the starter throws its
// last tile), checking on the way that what the server says adds up.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Client& c) : client(c) {}
    void on(const Json& m);
    // Handles what has arrived; false when the connection is gone.
    bool step(int timeoutMs);

    Client& client;
    int seat = -1;
    std::vector<int> hand;
    int handsDealt = 0;
    int handsEnded = 0;
    std::vector<std::string> faults;
    std::vector<std::pair<int, int>> throws;  // (token, nextPos) of every throw seen, for comparing

private:
    void throwTile(int tile);
    int lastPile_ = 1000;
    int awaited_ = -1;  // my throw not yet confirmed
};

}  // namespace okey::devserver::testing
