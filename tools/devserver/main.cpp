// kestrova-server: a local game server for development and tests. It speaks the client's
// protocol, deals real hands, fills tables with bots and keeps a dropped player's seat.
#include <csignal>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <asio.hpp>

#include "Config.h"
#include "Server.h"

namespace {

int serve(int argc, char** argv) {
    using namespace okey::devserver;
    const ParsedArgs parsed = parseArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.help) {
        std::cout << usage();
        return 0;
    }
    if (!parsed.config) {
        std::cerr << "kestrova-server: " << parsed.error << "\n" << usage();
        return 2;
    }
    asio::io_context io;
    Server server(io, *parsed.config);
    std::string error;
    if (!server.listen(error)) {
        std::cerr << "kestrova-server: " << error << "\n";
        return 1;
    }
    // The first line says where it listens (tests started it on port 0 and read it).
    std::cout << "listening on " << parsed.config->host << ":" << server.port() << std::endl;
    // SIGUSR1 drops every connection and keeps the tables: the clients' reconnection, by hand.
    asio::signal_set drop(io, SIGUSR1);
    std::function<void()> awaitDrop = [&] {
        drop.async_wait([&](std::error_code ec, int) {
            if (ec) return;
            server.world().dropConnections();
            awaitDrop();
        });
    };
    awaitDrop();
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](std::error_code, int) {
        server.stop();
        drop.cancel();
        io.stop();
    });
    io.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // asio reports a failed system call (a signal set, a socket) by throwing.
    try {
        return serve(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "kestrova-server: " << e.what() << "\n";
        return 1;
    }
}
