#pragma once
// A TCP client socket, answered on the loop. connect() starts a new attempt on the same object
// (a pending one is dropped silently); close() raises no close notice. A failed attempt raises
// an I/O error only; losing an established connection raises onClosed.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace platform::services {

class TcpSocket {
public:
    virtual ~TcpSocket() = default;

    virtual void connect(const std::string& host, int port) = 0;
    virtual void close() = 0;
    virtual bool connected() const = 0;

    // Bytes wait in the output buffer until flush(); the loop finishes what the kernel did not take.
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    virtual void flush() = 0;

    virtual std::size_t bytesAvailable() const = 0;
    // Takes every byte the socket holds.
    virtual std::vector<std::uint8_t> readAvailable() = 0;
    // The same, into `into` in place of what it held: a caller that keeps its buffer keeps its
    // room, so steady reading allocates nothing.
    virtual void readInto(std::vector<std::uint8_t>& into) { into = readAvailable(); }

    core::Signal<> onConnected;
    core::Signal<> onClosed;  // by the peer or the network, never for close()
    core::Signal<std::string> onIoError;
    core::Signal<std::string> onSecurityError;
    core::Signal<> onData;
};

}  // namespace platform::services
