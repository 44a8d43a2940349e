/*
 * Plays the server's side of a test: the test thread queues steps, and a network thread of its own
 * runs them against real sockets. Bytes pass from read() to onFrame(), which checks each complete
 * frame against the front step; a match removes that step and lets advance() run the replies,
 * pauses and closes behind it until one has to wait. Both threads share the script, the
 * connections and the failures under one mutex. Failures are only collected while the script runs;
 * report(), called by verify() or the destructor, hands them to Google Test.
 */
#include "support/FakeGameServer.h"

#include <array>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include <asio.hpp>
#include <gtest/gtest.h>

namespace okey::testsupport {

using asio::ip::tcp;

namespace {

// The script methods fill these fields by position, so a new field belongs at the end, as with
// make; elsewhere it would shift every brace list.
struct Step {
    enum Kind { Expect, Send, Pause, Close, Await } kind;
    std::string k{};
    FakeGameServer::Matcher check{};
    std::string what{};
    std::string bytes{};
    std::chrono::milliseconds ms{0};
    std::function<Json(const Json&)> make{};  // a Send made from the last matched request
};

// Shared by the pending handlers, because asio reads into buf and writes from out after the call
// that started the operation has returned.
struct Conn {
    explicit Conn(asio::io_context& io) : sock(io) {}
    tcp::socket sock;
    int index = 0;
    std::array<char, 8192> buf{};
    std::string partial;
    std::deque<std::string> out;
    bool writing = false;
    bool open = true;
    bool closeAfterWrite = false;
};

std::string describe(const Step& s) {
    switch (s.kind) {
        case Step::Expect: return "expect \"" + s.k + "\"" + (s.what.empty() ? "" : " " + s.what);
        case Step::Send: return "reply " + s.bytes;
        case Step::Pause: return "pause";
        case Step::Close: return "close the connection";
        case Step::Await: return "await a new connection";
    }
    return {};
}

}  // namespace

struct FakeGameServer::Impl {
    // Declared first so that it is destroyed last, after the acceptor, the timer and the sockets
    // built on it.
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor{io};
    asio::steady_timer timer{io};
    std::uint16_t port = 0;
    std::thread thread;

    // Matchers and replyWith() functions run on the server's thread with this lock held. It is not
    // recursive, so they must not call the server's own methods that lock it.
    mutable std::mutex m;
    std::deque<Step> steps;
    bool pausing = false;
    std::vector<std::shared_ptr<Conn>> conns;
    std::shared_ptr<Conn> current;
    std::vector<Received> received;
    std::vector<std::string> failures;
    std::size_t reported = 0;
    std::set<std::string> tolerated;
    bool requireTs = true;
    bool verified = false;
    int scriptConn = -1;  // the connection the script last used
    Json lastMatched;

    // Port 0 on the first call lets the system pick a free port. The number is kept, so listening
    // again after a refusal binds the address the client already has.
    void listen() {
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
        acceptor.open(ep.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(ep);
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        accept();
    }

    void accept() {
        // One accept is pending at a time and each success starts the next. An error ends the
        // chain until listen() starts another.
        auto conn = std::make_shared<Conn>(io);
        acceptor.async_accept(conn->sock, [this, conn](std::error_code ec) {
            if (ec) return;  // closed: refusing or shutting down
            std::lock_guard lock(m);
            conn->sock.set_option(tcp::no_delay(true));
            conn->index = static_cast<int>(conns.size());
            conns.push_back(conn);
            current = conn;
            read(conn);
            advance();
            accept();
        });
    }

    void read(const std::shared_ptr<Conn>& conn) {
        conn->sock.async_read_some(asio::buffer(conn->buf), [this, conn](std::error_code ec, std::size_t n) {
            std::lock_guard lock(m);
            if (ec) {
                conn->open = false;
                advance();
                return;
            }
            // A read can end anywhere in a frame, so the unfinished part waits in partial. Reading
            // {"a":1}, a zero byte and {"b" gives one frame now; the next read, :2} and a zero
            // byte, completes {"b":2}.
            for (std::size_t i = 0; i < n; ++i) {
                const char c = conn->buf[i];
                if (c != '\0') {
                    conn->partial.push_back(c);
                    continue;
                }
                std::string text;
                text.swap(conn->partial);
                onFrame(*conn, std::move(text));
            }
            read(conn);
        });
    }

    void fail(std::string what) { failures.push_back(std::move(what)); }

    void onFrame(const Conn& conn, std::string text) {
        Json msg = Json::parse(text, nullptr, false);
        // A frame that does not parse is recorded with a null message, which receivedMessages()
        // leaves out.
        received.push_back({conn.index, text, msg.is_discarded() ? Json() : msg});
        if (msg.is_discarded() || !msg.is_object()) {
            fail("the client sent a frame that is not a JSON object: " + text);
            return;
        }
        // A bad "ts" is recorded as a failure but does not end the check: the frame can still
        // match its step, so the script moves on.
        if (requireTs) {
            auto ts = msg.find("ts");
            if (ts == msg.end() || !(ts->is_number_integer() || ts->is_number_unsigned()))
                fail("the client sent a message without an integral \"ts\": " + text);
        }
        const auto k = msg.find("k");
        const std::string code = k != msg.end() && k->is_string() ? k->get<std::string>() : std::string();
        // The step is tried before the tolerated codes, so a tolerated code can still be expected.
        // A mismatch leaves the step in place and the script keeps waiting for it.
        if (!steps.empty() && steps.front().kind == Step::Expect) {
            Step& s = steps.front();
            if (code == s.k && s.check(msg)) {
                scriptConn = conn.index;
                lastMatched = msg;
                steps.pop_front();
                advance();
                return;
            }
            if (tolerated.contains(code)) return;
            fail("unexpected client message " + text + "; the script waits for: " + describe(s));
            return;
        }
        if (tolerated.contains(code)) return;
        fail("unexpected client message " + text +
             (steps.empty() ? "; the script has ended" : "; the script is at: " + describe(steps.front())));
    }

    void write(const std::shared_ptr<Conn>& conn, std::string bytes) {
        conn->out.push_back(std::move(bytes));
        // Only one write may run per socket, or the bytes of two messages could mix. Later
        // messages wait in out, and the handler in flush() sends them in order.
        if (!conn->writing) flush(conn);
    }

    void flush(const std::shared_ptr<Conn>& conn) {
        if (conn->out.empty()) {
            conn->writing = false;
            if (conn->closeAfterWrite) shut(*conn);
            return;
        }
        conn->writing = true;
        // The buffer points into the front string, so that string is removed only when the write
        // has ended. Adding to the back of a deque does not move it.
        asio::async_write(conn->sock, asio::buffer(conn->out.front()), [this, conn](std::error_code ec, std::size_t) {
            std::lock_guard lock(m);
            conn->out.pop_front();
            if (ec) {
                conn->out.clear();
                conn->writing = false;
                return;
            }
            flush(conn);
        });
    }

    void shut(Conn& conn) {
        std::error_code ec;
        conn.sock.shutdown(tcp::socket::shutdown_both, ec);
        conn.sock.close(ec);
        conn.open = false;
    }

    // Queued replies go out first: with a write under way only the flag is set, and flush() closes
    // the socket once out is empty. Without an open connection this does nothing.
    void closeCurrent() {
        if (!current || !current->open) return;
        scriptConn = current->index;
        current->closeAfterWrite = true;
        if (!current->writing) shut(*current);
    }

    // A connection due to close takes no more bytes; the attempt is recorded as a failure together
    // with the bytes.
    bool sendCurrent(std::string bytes, const char* what) {
        if (!current || !current->open || current->closeAfterWrite) {
            fail(std::string(what) + " with no open connection: " + bytes);
            return false;
        }
        scriptConn = current->index;
        write(current, std::move(bytes));
        return true;
    }

    // Runs the steps that need no client message; called with the lock held.
    void advance() {
        // With expect, reply, reply, expect, a match on the first sends both replies in one run
        // and stops at the second expect.
        while (!steps.empty() && !pausing) {
            Step& s = steps.front();
            switch (s.kind) {
                case Step::Expect: return;
                case Step::Send:
                    sendCurrent(s.make ? s.make(lastMatched).dump() + '\0' : std::move(s.bytes), "a reply");
                    break;
                case Step::Close: closeCurrent(); break;
                case Step::Await:
                    // The next connection after the one the script last worked with.
                    if (static_cast<int>(conns.size()) <= scriptConn + 1) return;
                    // If the script last used connection 0, two connections must have been
                    // accepted to get here. The count then moves to 1, so another await needs a
                    // third.
                    ++scriptConn;
                    break;
                case Step::Pause:
                    pausing = true;
                    timer.expires_after(s.ms);
                    timer.async_wait([this](std::error_code ec) {
                        if (ec) return;
                        std::lock_guard lock(m);
                        pausing = false;
                        advance();
                    });
                    // Returning skips the removal below the switch, so the step is removed here
                    // and pausing alone holds the script back.
                    steps.pop_front();
                    return;
            }
            steps.pop_front();
        }
    }

    // Posting keeps the socket work on the server's thread. A reply at the front is sent at once,
    // so it has to follow an expect() or awaitConnection() unless a client is already connected.
    void add(Step s) {
        std::lock_guard lock(m);
        steps.push_back(std::move(s));
        asio::post(io, [this] {
            std::lock_guard lock(m);
            advance();
        });
    }

    void report() {
        std::vector<std::string> lines;
        {
            std::lock_guard lock(m);
            // The index keeps a second report from repeating failures already shown, and clearing
            // the steps does the same for unfinished ones.
            for (; reported < failures.size(); ++reported) lines.push_back(failures[reported]);
            for (const Step& s : steps) lines.push_back("script step not reached: " + describe(s));
            steps.clear();
        }
        for (const auto& l : lines) ADD_FAILURE() << "FakeGameServer: " << l;
    }
};

FakeGameServer::FakeGameServer() : impl_(std::make_unique<Impl>()) {
    // Keeps run() from returning when nothing is pending, as when connections are refused and no
    // client is connected.
    impl_->work.emplace(impl_->io.get_executor());
    impl_->listen();
    impl_->thread = std::thread([this] { impl_->io.run(); });
}

FakeGameServer::~FakeGameServer() {
    if (!impl_->verified) impl_->report();
    // Closing everything makes the pending operations finish with an error; once the work guard is
    // gone too, run() returns and the join can end.
    asio::post(impl_->io, [this] {
        std::lock_guard lock(impl_->m);
        std::error_code ec;
        impl_->acceptor.close(ec);
        impl_->timer.cancel();
        for (auto& c : impl_->conns) impl_->shut(*c);
    });
    impl_->work.reset();
    impl_->thread.join();
}

int FakeGameServer::port() const { return impl_->port; }

FakeGameServer& FakeGameServer::expect(std::string k, Json fields) {
    // Built before fields is moved into the matcher. Keys not named in fields are ignored: {"uid":
    // "42"} accepts a message that also has "ts", but not one whose uid is the number 42.
    std::string what = fields.empty() ? "" : "with " + fields.dump();
    Matcher check = [fields = std::move(fields)](const Json& msg) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            auto f = msg.find(it.key());
            if (f == msg.end() || *f != it.value()) return false;
        }
        return true;
    };
    return expect(std::move(k), std::move(check), std::move(what));
}

FakeGameServer& FakeGameServer::expect(std::string k, Matcher check, std::string what) {
    impl_->add({Step::Expect, std::move(k), std::move(check), std::move(what), {}, {}});
    return *this;
}

FakeGameServer& FakeGameServer::reply(Json message) { return replyRaw(message.dump() + '\0'); }

FakeGameServer& FakeGameServer::replyRaw(std::string bytes) {
    impl_->add({Step::Send, {}, {}, {}, std::move(bytes), {}});
    return *this;
}

// The function is called when the script reaches the step, not here, so it sees the request
// matched by then.
FakeGameServer& FakeGameServer::replyWith(std::function<Json(const Json& request)> make) {
    Step s{Step::Send, {}, {}, {}, {}, {}};
    s.make = std::move(make);
    impl_->add(std::move(s));
    return *this;
}

FakeGameServer& FakeGameServer::pause(std::chrono::milliseconds ms) {
    impl_->add({Step::Pause, {}, {}, {}, {}, ms});
    return *this;
}

FakeGameServer& FakeGameServer::closeConnection() {
    impl_->add({Step::Close, {}, {}, {}, {}, {}});
    return *this;
}

FakeGameServer& FakeGameServer::awaitConnection() {
    impl_->add({Step::Await, {}, {}, {}, {}, {}});
    return *this;
}

void FakeGameServer::push(Json message) { pushRaw(message.dump() + '\0'); }

void FakeGameServer::pushRaw(std::string bytes) {
    asio::post(impl_->io, [this, bytes = std::move(bytes)]() mutable {
        std::lock_guard lock(impl_->m);
        impl_->sendCurrent(std::move(bytes), "a push");
    });
}

void FakeGameServer::disconnect() {
    asio::post(impl_->io, [this] {
        std::lock_guard lock(impl_->m);
        impl_->closeCurrent();
    });
}

void FakeGameServer::refuseConnections(bool refuse) {
    std::promise<void> done;
    auto f = done.get_future();
    // The handler refers to the local promise, so this call must wait for it. Connections already
    // accepted stay open.
    asio::post(impl_->io, [this, refuse, &done] {
        std::lock_guard lock(impl_->m);
        std::error_code ec;
        if (refuse) impl_->acceptor.close(ec);
        else if (!impl_->acceptor.is_open()) impl_->listen();
        done.set_value();
    });
    f.wait();
}

void FakeGameServer::tolerate(std::string k) {
    std::lock_guard lock(impl_->m);
    impl_->tolerated.insert(std::move(k));
}

void FakeGameServer::requireTimestamp(bool on) {
    std::lock_guard lock(impl_->m);
    impl_->requireTs = on;
}

bool FakeGameServer::scriptDone() const {
    std::lock_guard lock(impl_->m);
    // A running pause has already left the queue, so it has to be checked separately.
    return impl_->steps.empty() && !impl_->pausing;
}

int FakeGameServer::connectionCount() const {
    std::lock_guard lock(impl_->m);
    return static_cast<int>(impl_->conns.size());
}

bool FakeGameServer::clientConnected() const {
    std::lock_guard lock(impl_->m);
    return impl_->current && impl_->current->open;
}

std::vector<FakeGameServer::Received> FakeGameServer::received() const {
    std::lock_guard lock(impl_->m);
    return impl_->received;
}

std::vector<Json> FakeGameServer::receivedMessages() const {
    std::lock_guard lock(impl_->m);
    std::vector<Json> out;
    for (const auto& r : impl_->received)
        if (!r.message.is_null()) out.push_back(r.message);
    return out;
}

std::vector<std::string> FakeGameServer::failures() const {
    std::lock_guard lock(impl_->m);
    return impl_->failures;
}

bool FakeGameServer::verify() {
    // Taken before report(), which empties the script.
    const bool clean = failures().empty() && scriptDone();
    impl_->report();
    impl_->verified = true;
    return clean;
}

bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& pump,
               std::chrono::milliseconds timeout) {
    // done() is tested before the clock, so a condition met by the last pump still counts even if
    // the time has run out.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace okey::testsupport
