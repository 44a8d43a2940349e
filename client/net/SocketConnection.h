#pragma once
// The one connection to the game server: the platform socket plus the protocol's framing. Every
// message both ways is UTF-8 text ended by one zero byte. Each received frame is raised as an
// "incomingData" notice at once, so its whole handling ends before the next frame is looked at.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/SocketDataEvent.h"
#include "net/FrameBuffer.h"
#include "platform/core/Signal.h"
#include "platform/services/TcpSocket.h"

namespace okey {

class SocketConnection {
public:
    static constexpr std::uint8_t terminator = FrameBuffer::terminator;

    explicit SocketConnection(std::unique_ptr<platform::services::TcpSocket> socket);
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

    // A new attempt on the same socket. Bytes of a frame left by the previous connection are
    // dropped, so the first message of the new one decodes on its own.
    void connect(const std::string& host, int port);
    void close();
    bool isConnected() const;

    // The text's bytes, one zero byte, then a flush; the caller passes no U+0000.
    void write(std::string_view text);

    platform::core::Signal<> onConnect;
    platform::core::Signal<> onClose;  // by the server or the network; never for close()
    platform::core::Signal<std::string> onIoError;
    platform::core::Signal<std::string> onSecurityError;
    platform::core::Signal<SocketDataEvent&> incomingData;

    // Feeds received bytes through the framing; what a data notice of the socket does.
    void receive(std::string_view bytes);

private:
    void onSocketData();

    std::unique_ptr<platform::services::TcpSocket> socket_;
    FrameBuffer frames_;
    std::vector<std::uint8_t> spare_;  // the read buffer between reads, kept for its room
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
