/*
 * Opens a TCP listener and wraps each accepted socket in a Session that it hands to the world. A
 * successful listen() starts a chain in which one accept is pending at a time and its handler asks
 * for the next. stop() ends the chain by closing the acceptor, then has the world close its
 * connections.
 */
#include "Server.h"

#include "Session.h"

namespace okey::devserver {

// config_ is declared before world_, so it is copied from the parameter before the parameter is
// moved from; the member order matters here.
Server::Server(asio::io_context& io, Config config) : config_(config), world_(io, std::move(config)), acceptor_(io) {}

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
    // Read back from the socket because a configured port of 0 lets the system choose one.
    port_ = acceptor_.local_endpoint().port();
    accept();
    return true;
}

void Server::accept() {
    acceptor_.async_accept([this](std::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            if (ec != asio::error::operation_aborted && acceptor_.is_open()) accept();
            return;
        }
        world_.addSession(std::make_shared<Session>(std::move(socket), world_, config_.maxFrame, nextSession_++));
        accept();
    });
}

void Server::stop() {
    std::error_code ec;
    acceptor_.close(ec);
    world_.closeAll();
}

}  // namespace okey::devserver
