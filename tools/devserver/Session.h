#pragma once
// One client connection: the zero-byte framing both ways, a cap on a frame's length and on
// what waits to be written, and a time to sign in by. Bytes that are not a message end the
// connection.
#include <array>
#include <deque>
#include <memory>
#include <string>

#include <asio.hpp>

#include "FrameReader.h"
#include "Protocol.h"

namespace okey::devserver {

class World;
struct Account;

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(asio::ip::tcp::socket socket, World& world, std::size_t maxFrame, double signInWait, int id);

    void start();
    void send(const Json& message);
    // Ends the connection (logged with `why` unless empty); the world hears of it once.
    void close(const std::string& why);

    int id() const { return id_; }
    bool isOpen() const { return open_; }
    const std::string& peer() const { return peer_; }

    Account* account = nullptr;  // set by a successful sign-in or reconnect

    // Nesting of arrays and objects past `limit` (a frame that deep is refused before parsing).
    static bool nestedDeeperThan(const std::string& text, int limit);

private:
    void read();
    void onFrame(const std::string& text);
    void flush();

    asio::ip::tcp::socket socket_;
    World& world_;
    FrameReader frames_;
    double signInWait_;
    asio::steady_timer signInTimer_;
    int id_;
    std::string peer_;
    std::array<char, 8192> buffer_{};
    std::deque<std::string> out_;
    std::size_t queued_ = 0;
    bool writing_ = false;
    bool open_ = true;
};

}  // namespace okey::devserver
