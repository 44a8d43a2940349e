/*
 * Carries one client's traffic: bytes read pass through the frame reader to onFrame, which parses
 * them and hands the message to the world, while send queues replies that flush writes one at a
 * time. Each pending read, write and timer holds a shared pointer to the session, so it outlives
 * them. Failures end in close, which clears open_; the handlers test that flag before acting, so
 * nothing new starts on a closed session.
 */
#include "Session.h"

#include "World.h"

namespace okey::devserver {

namespace {
constexpr std::size_t MAX_QUEUED = 16u << 20;  // a client that reads nothing is dropped past this
constexpr int MAX_NESTING = 64;
}  // namespace

Session::Session(asio::ip::tcp::socket socket, World& world, std::size_t maxFrame, double signInWait, int id)
    : socket_(std::move(socket)),
      world_(world),
      frames_(maxFrame),
      signInWait_(signInWait),
      signInTimer_(socket_.get_executor()),
      id_(id) {
    std::error_code ec;
    const auto ep = socket_.remote_endpoint(ec);
    peer_ = ec ? "?" : ep.address().to_string() + ":" + std::to_string(ep.port());
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

// The session must already be owned by a shared_ptr, as shared_from_this throws otherwise, so this
// cannot be called from the constructor.
void Session::start() {
    // A connection that never signs in holds a socket and a buffer for nothing.
    signInTimer_.expires_after(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(signInWait_)));
    signInTimer_.async_wait([self = shared_from_this()](std::error_code ec) {
        if (ec || !self->open_ || self->account) return;
        self->close("not signed in within " + std::to_string(static_cast<int>(self->signInWait_)) + " s");
    });
    read();
}

void Session::read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](std::error_code ec, std::size_t n) {
        if (!self->open_) return;
        if (ec) {
            self->close(ec == asio::error::eof ? "" : "read failed: " + ec.message());
            return;
        }
        // One read may complete several frames, and onFrame may close the session at the first of
        // them; the callback's result passes that on.
        const auto fed = self->frames_.feed(self->buffer_.data(), n, [&](const std::string& text) {
            self->onFrame(text);
            return self->open_;
        });
        if (fed == FrameReader::Fed::TooLong) {
            self->close("unfinished frame longer than the bound");
            return;
        }
        if (self->open_) self->read();
    });
}

// Counts open brackets outside strings and steps over escaped quotes. With limit 1, "[[" returns
// true at the second bracket, while a bracket inside a quoted string adds nothing.
bool Session::nestedDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void Session::onFrame(const std::string& text) {
    if (nestedDeeperThan(text, MAX_NESTING)) {
        close("frame nested deeper than " + std::to_string(MAX_NESTING) + " levels");
        return;
    }
    Json m = Json::parse(text, nullptr, false);
    if (m.is_discarded() || !m.is_object()) {
        // The cut at 80 bytes can split a UTF-8 character; the replace handler below substitutes
        // the broken part where a default dump would throw.
        const std::string shown = text.size() > 80 ? text.substr(0, 80) + "..." : text;
        close("not a message: " + Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
    world_.onMessage(*this, m);
}

void Session::send(const Json& message) {
    if (!open_) return;
    std::string bytes = message.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Dumped JSON escapes control characters, so this zero byte is the only one in the frame and
    // marks its end.
    bytes.push_back('\0');
    queued_ += bytes.size();
    if (queued_ > MAX_QUEUED) {
        close("client reads too slowly");
        return;
    }
    out_.push_back(std::move(bytes));
    if (!writing_) flush();
}

void Session::flush() {
    if (out_.empty() || !open_) {
        writing_ = false;
        return;
    }
    writing_ = true;
    // The front string stays in the queue until its write is done, because asio reads from it
    // meanwhile; push_back on a deque does not move it.
    auto done = [self = shared_from_this()](std::error_code ec, std::size_t) {
        if (!self->open_) return;
        self->queued_ -= self->out_.front().size();
        self->out_.pop_front();
        if (ec) {
            self->close("write failed: " + ec.message());
            return;
        }
        self->flush();
    };
    asio::async_write(socket_, asio::buffer(out_.front()), std::move(done));
}

void Session::close(const std::string& why) {
    if (!open_) return;
    // Cleared first, so a close or send made from within onClosed returns at once.
    open_ = false;
    if (!why.empty()) world_.log("client " + std::to_string(id_) + " (" + peer_ + ") dropped: " + why);
    std::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    signInTimer_.cancel();
    socket_.close(ec);  // what waits to be written goes with the session (a write may still hold its buffer)
    auto keep = shared_from_this();  // the world lets go of it in onClosed
    world_.onClosed(*this);
}

}  // namespace okey::devserver
