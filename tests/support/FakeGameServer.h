#pragma once
// A scripted game server on 127.0.0.1 at a free port, speaking the real framing (UTF-8 JSON,
// each message ended by one zero byte). It runs on its own thread; the test pumps the client.
//
//   FakeGameServer server;
//   server.expect("oaa", {{"uid", "42"}}).reply({{"k", "oaa"}, {"result", 0}});
//   ... pump the client until server.scriptDone() ...
//
// A client message that the current step does not expect is a failure (shown with the message);
// failures and unfinished steps are reported to the running test when the server is destroyed or
// verify() is called. Everything the client sent is recorded.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace okey::testsupport {

using Json = nlohmann::ordered_json;

class FakeGameServer {
public:
    struct Received {
        int connection;    // 0 for the first connection accepted, then 1, 2, ...
        std::string text;  // the frame as sent, without its zero byte
        Json message;      // the decoded frame; discarded when the frame was not JSON
    };
    using Matcher = std::function<bool(const Json&)>;

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    std::string host() const { return "127.0.0.1"; }
    int port() const;

    // Script steps, run in order on the latest connection.
    // Waits for the next client message: its "k" must be `k` and every key of `fields` must hold
    // the same value in it. Anything else fails.
    FakeGameServer& expect(std::string k, Json fields = Json::object());
    FakeGameServer& expect(std::string k, Matcher check, std::string what);
    FakeGameServer& reply(Json message);          // one framed message
    FakeGameServer& replyRaw(std::string bytes);  // bytes as given: the test writes the zero bytes
    // A reply made from the message that the latest expect() matched (to echo a token or a uid).
    FakeGameServer& replyWith(std::function<Json(const Json& request)> make);
    FakeGameServer& pause(std::chrono::milliseconds ms);
    FakeGameServer& closeConnection();
    FakeGameServer& awaitConnection();  // waits for the next connection to be accepted

    // At any point, outside the script, to the latest connection.
    void push(Json message);
    void pushRaw(std::string bytes);
    void disconnect();
    // A refusing server accepts nothing: connecting fails until it is allowed again.
    void refuseConnections(bool refuse);

    // Codes the client may send at any time without a step (pings, periodic refreshes).
    void tolerate(std::string k);
    // Every client message must carry an integral "ts"; on by default.
    void requireTimestamp(bool on);

    bool scriptDone() const;
    int connectionCount() const;
    bool clientConnected() const;
    std::vector<Received> received() const;
    std::vector<Json> receivedMessages() const;  // decoded ones, in order
    std::vector<std::string> failures() const;

    // Reports each failure and any unfinished step to the running test; returns true when none.
    bool verify();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs pump() until done() holds or the time is up; true when done() held.
bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& pump,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace okey::testsupport
