/*
 * Runs a real server on a background thread and talks to it over loopback sockets, so tests see
 * the byte stream a client would. Client writes JSON messages ended by a zero byte; pump() cuts
 * received bytes back into messages in inbox, from which next() and waitFor() take them.
 * ScriptedPlayer empties that same inbox, so calling next() or waitFor() while it plays would take
 * messages it needs to follow the hand.
 */
#include "server/ServerHarness.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "platform/services/Md5.h"

namespace okey::devserver::testing {

Config quickConfig() {
    Config c;
    c.port = 0;
    c.secret = SECRET;
    c.bots = 3;
    c.think = 0.005;
    c.fill = 0.02;
    c.start = 0.05;
    c.next = 0.1;
    c.keep = 5;
    c.quiet = true;
    c.dailyDay = -1;  // chips start at 10,000: the daily bonus has tests of its own
    return c;
}

// The condition is tested before the clock, so one that already holds passes even with no time
// given. It runs on the caller's thread; server state should be read inside it through
// ServerThread::call().
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

ServerThread::ServerThread(Config config) {
    server_ = std::make_unique<Server>(io_, config);
    std::string error;
    // Listening comes before the thread starts: a failure can throw with no thread to join, and
    // the port is known before any client needs it.
    if (!server_->listen(error)) throw std::runtime_error(error);
    port_ = server_->port();
    thread_ = std::thread([this] { io_.run(); });
}

ServerThread::~ServerThread() {
    // The stop is posted so that it runs on the thread that runs the server's handlers. Joining
    // before the reset ensures that no handler is still using the server when it is destroyed.
    asio::post(io_, [this] {
        server_->stop();
        io_.stop();
    });
    thread_.join();
    server_.reset();
}

Client::Client(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd_);
        // A failed connect doesn't throw: -1 marks the client as closed, connected() reports it,
        // and sendRaw() and pump() return at once.
        fd_ = -1;
        return;
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

Client::~Client() { close(); }

void Client::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Client::sendRaw(const std::string& bytes) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE that would end the test
        // process.
        const auto n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

void Client::send(const Json& m) {
    Json withTs = m;
    withTs["ts"] = 1700000000000;
    // dump() escapes control characters inside strings, so the zero byte can only mean the end of
    // a message.
    sendRaw(withTs.dump() + '\0');
}

bool Client::pump(int timeoutMs) {
    if (fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    // A timeout also returns true: the result tells whether the connection is open, not whether
    // anything arrived.
    if (::poll(&p, 1, timeoutMs) <= 0) return true;
    char buf[65536];
    const auto n = ::recv(fd_, buf, sizeof buf, 0);
    if (n <= 0) {
        close();
        return false;
    }
    // One read may hold several messages or a piece of one. Reading {"a":1}, a zero byte and {"b"
    // queues one message and leaves {"b" in partial_ for the next call.
    for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\0') {
            partial_.push_back(buf[i]);
            continue;
        }
        // With exceptions off, malformed text becomes a discarded value, which waitFor() passes
        // over because it isn't an object.
        inbox.push_back(Json::parse(partial_, nullptr, false));
        partial_.clear();
    }
    return true;
}

std::optional<Json> Client::next(std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (inbox.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !pump(static_cast<int>(std::min<long>(left.count(), 50)))) break;
    }
    if (inbox.empty()) return std::nullopt;
    Json m = inbox.front();
    inbox.erase(inbox.begin());
    return m;
}

// Passed-over messages go to skipped and are not searched again, so a test must wait for messages
// in the order they arrive. Each next() gets only the time left, so unrelated traffic can't extend
// the deadline.
std::optional<Json> Client::waitFor(const std::string& k, std::chrono::milliseconds within,
                                    const std::function<bool(const Json&)>& match) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        auto m = next(left);
        if (!m) return std::nullopt;
        if (m->is_object() && m->value("k", "") == k && (!match || match(*m))) return m;
        skipped.push_back(*m);
    }
}

bool Client::closedByServer(std::chrono::milliseconds within) {
    const auto end = std::chrono::steady_clock::now() + within;
    while (fd_ >= 0 && std::chrono::steady_clock::now() < end) pump(20);
    return fd_ < 0;
}

Json Client::authorizeMessage(const std::string& uid, const std::string& name, const std::string& secret,
                              const char* code) const {
    using platform::services::md5Hex;
    // The digest covers the uid between two copies of the secret, so changing either one changes
    // the signature.
    Json m = {
        {"k", code}, {"uniqueId", md5Hex(uid)}, {"uid", uid}, {"name", name}, {"secret", md5Hex(secret + uid + secret)},
        {"plat", 2}, {"roster", Json::array()}};
    if (std::string(code) == "aaa") m["avs"] = "1.0.0";
    return m;
}

bool Client::signIn(const std::string& uid, const std::string& name, const std::string& secret) {
    send({{"k", "oaa"}, {"uid", uid}});
    auto known = waitFor("oaa");
    if (!known) return false;
    // A missing result reads as -1, so a reply without one counts as an unknown user and leads to
    // registration.
    if (known->value("result", -1) != 0) {
        send({{"k", "oab"},
              {"uid", uid},
              {"name", name},
              {"email", ""},
              {"gender", ""},
              {"birthDate", ""},
              {"insPlat", 2},
              {"ref", ""}});
        auto reg = waitFor("oab");
        if (!reg || reg->value("result", -1) != 0) return false;
    }
    send(authorizeMessage(uid, name, secret));
    auto auth = waitFor("aaa");
    return auth && auth->value("result", -1) == 0;
}

}  // namespace okey::devserver::testing

namespace okey::devserver::testing {

void ScriptedPlayer::throwTile(int tile) {
    awaited_ = tile;
    client.send({{"k", "bab"}, {"token", tile}});
}

bool ScriptedPlayer::step(int timeoutMs) {
    const bool open = client.pump(timeoutMs);
    // The inbox is swapped out and handled even when pump() has just found the connection closed,
    // so the last messages still count.
    auto in = std::exchange(client.inbox, {});
    for (const auto& m : in) on(m);
    return open;
}

void ScriptedPlayer::on(const Json& m) {
    const std::string k = m.value("k", "");
    auto fault = [&](const std::string& what) { faults.push_back(what + ": " + m.dump()); };
    if (k == "aac" || k == "aam") {
        if (m.value("result", -1) != 0) fault("refused");
        else seat = m.value("pos", -1);
    } else if (k == "aae") {
        if (m.value("result", -1) != 0) fault("refused");
        else seat = 0;
    } else if (k == "cac") {
        ++handsDealt;
        // A new hand starts with a full deck, so the limit is raised again; otherwise its first
        // count would look like growth over the last hand's low one.
        lastPile_ = 1000;
        hand = m["deck"].get<std::vector<int>>();
        // The starter holds 15 tiles and throws without drawing; the others hold 14 and draw
        // first.
        const std::size_t expected = m.value("starterPos", -1) == seat ? 15 : 14;
        if (hand.size() != expected) fault("dealt " + std::to_string(hand.size()));
        if (m.value("starterPos", -1) == seat) throwTile(hand.back());
    } else if (k == "baa") {
        if (m.value("result", -1) != 0) return fault("take refused");
        const int pile = m.value("pileCount", -1);
        if (pile > lastPile_) fault("the deck grew");
        lastPile_ = pile;
        if (m.contains("token")) {
            const int t = m["token"].get<int>();
            if (std::find(hand.begin(), hand.end(), t) != hand.end()) fault("took a tile already held");
            hand.push_back(t);
            throwTile(t);
        }
    } else if (k == "bab") {
        const int result = m.value("result", -1);
        if (result != 0 && result != 1004) return fault("throw refused");
        const int token = m.value("token", -1), next = m.value("nextPos", -1), pile = m.value("pileCount", -1);
        throws.emplace_back(token, next);
        if (pile > lastPile_) fault("the deck grew");
        lastPile_ = pile;
        // My own throw is recognised by its tile, and only this confirmation removes it from hand:
        // 14 tiles, 15 after the draw, 14 again here.
        if (token == awaited_) {
            auto it = std::find(hand.begin(), hand.end(), token);
            if (it == hand.end()) fault("threw a tile not held");
            else hand.erase(it);
            awaited_ = -1;
            if (hand.size() != 14) fault("holds " + std::to_string(hand.size()) + " after a throw");
        }
        // A throw that leaves the pile at 0 ends the hand, so return before asking for a tile from
        // an empty deck.
        if (pile == 0) {
            ++handsEnded;
            return;
        }
        if (next == seat) client.send({{"k", "baa"}, {"from", 1}});
    } else if (k == "bae") {
        if (m.value("result", -1) != 0) return fault("finish refused");
        ++handsEnded;
    }
}

}  // namespace okey::devserver::testing
