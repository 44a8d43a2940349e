#pragma once
// The listening socket and the world behind it, on one io_context: everything runs on the
// thread that runs that context.
#include <memory>
#include <string>

#include <asio.hpp>

#include "Config.h"
#include "World.h"

namespace okey::devserver {

class Server {
public:
    Server(asio::io_context& io, Config config);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds and starts accepting; false with a reason when the address is taken or bad.
    bool listen(std::string& error);
    int port() const { return port_; }
    // Stops accepting and closes every connection (on the io thread).
    void stop();
    World& world() { return world_; }
    int acceptFailures() const { return acceptFailures_; }  // accepts that failed, since the start
    int refused() const { return refused_; }                // connections closed at the cap
    // The next `n` accepts fail as at the open-file limit (tests: the real limit also starves
    // the test's own descriptors).
    void failAcceptsForTests(int n) { failNext_ = n; }

private:
    void accept();
    void onAcceptFailed(const std::error_code& ec);

    Config config_;
    World world_;
    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    std::chrono::milliseconds backoff_{0};
    int port_ = 0;
    int nextSession_ = 1;
    int acceptFailures_ = 0;
    int refused_ = 0;
    int failNext_ = 0;
};

}  // namespace okey::devserver
