/*
 * Accepts connections one at a time and hands each to the world as a session. listen opens the
 * socket and starts the first accept; each completed accept starts the next, and a failed one goes
 * through a timer that waits before trying again. stop ends both paths and closes the sessions.
 */
#include "Server.h"

#include <algorithm>

#include "Session.h"

namespace okey::devserver {

namespace {
// After a failed accept (out of file descriptors, say) the next waits, longer each time in a row.
constexpr std::chrono::milliseconds FIRST_BACKOFF{50};
constexpr std::chrono::milliseconds MAX_BACKOFF{1000};
}  // namespace

// config_ is declared before world_, so it is copied before the parameter is moved from.
Server::Server(asio::io_context& io, Config config)
    : config_(config), world_(io, std::move(config)), acceptor_(io), retry_(io) {}

Server::~Server() { stop(); }

bool Server::listen(std::string& error) {
    std::error_code ec;
    const auto address = asio::ip::make_address(config_.host, ec);
    if (ec) {
        error = "bad address " + config_.host + ": " + ec.message();
        return false;
    }
    const asio::ip::tcp::endpoint ep(address, static_cast<unsigned short>(config_.port));
    acceptor_.open(ep.protocol(), ec);
    if (!ec) acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(ep, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = "cannot listen on " + config_.host + ":" + std::to_string(config_.port) + ": " + ec.message();
        std::error_code ignored;
        acceptor_.close(ignored);
        return false;
    }
    // Read back from the socket, so a configured port of 0 yields the port the system chose.
    port_ = acceptor_.local_endpoint().port();
    accept();
    return true;
}

void Server::accept() {
    if (failNext_ > 0) {
        --failNext_;
        // Posted, not called directly, so the failure arrives in a later handler, as a real one
        // does.
        asio::post(acceptor_.get_executor(), [this] { onAcceptFailed(asio::error::no_descriptors); });
        return;
    }
    acceptor_.async_accept([this](std::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted && acceptor_.is_open()) onAcceptFailed(ec);
            return;
        }
        // Any successful accept ends the streak, even if the connection is then refused.
        backoff_ = std::chrono::milliseconds{0};
        if (world_.sessionCount() >= config_.maxConnections) {
            // Logs the 1st refusal, the 101st and so on, so a flood doesn't fill the log.
            if (refused_++ % 100 == 0)
                world_.log("connection refused: " + std::to_string(config_.maxConnections) + " are open");
            std::error_code ignored;
            socket.close(ignored);
        } else {
            world_.addSession(std::make_shared<Session>(std::move(socket), world_, config_.maxFrame, config_.signInWait,
                                                        nextSession_++));
        }
        // Without this call, made after a refusal too, no further connection would be taken.
        accept();
    });
}

void Server::onAcceptFailed(const std::error_code& ec) {
    // Waits run 50, 100, 200, 400, 800 and then stay at 1000 ms.
    backoff_ = backoff_.count() == 0 ? FIRST_BACKOFF : std::min(backoff_ * 2, MAX_BACKOFF);
    if (acceptFailures_++ % 50 == 0)
        world_.logError("accept failed: " + ec.message() + "; trying again in " + std::to_string(backoff_.count()) +
                        " ms");
    retry_.expires_after(backoff_);
    retry_.async_wait([this](std::error_code waited) {
        if (!waited && acceptor_.is_open()) accept();
    });
}

void Server::stop() {
    std::error_code ec;
    retry_.cancel(ec);  // the overload that reports, so stopping (and the destructor) never throws
    // With the acceptor closed, the is_open checks keep a late handler from accepting again.
    acceptor_.close(ec);
    world_.closeAll();
}

}  // namespace okey::devserver
