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

private:
    void accept();

    Config config_;
    World world_;
    asio::ip::tcp::acceptor acceptor_;
    int port_ = 0;
    int nextSession_ = 1;
};

}  // namespace okey::devserver
