/*
 * Relays the platform socket's notices as this object's own signals and cuts the byte stream into
 * messages. Incoming bytes go from onSocketData through receive into frames_, which calls back
 * with each completed text to be emitted as incomingData; write goes the other way and adds the
 * terminator. An unfinished message waits in frames_ between reads, so connect and close both
 * clear it.
 */
#include "net/SocketConnection.h"

#include <vector>

#include "utils/log/RLogger.h"

namespace okey {

SocketConnection::SocketConnection(std::unique_ptr<platform::services::TcpSocket> socket) : socket_(std::move(socket)) {
    connections_ += socket_->onConnected.connect([this] { onConnect.emit(); });
    connections_ += socket_->onClosed.connect([this] { onClose.emit(); });
    connections_ += socket_->onIoError.connect([this](std::string message) {
        RLogger::trace("Socket IO Error!");
        onIoError.emit(std::move(message));
    });
    connections_ += socket_->onSecurityError.connect([this](std::string m) { onSecurityError.emit(std::move(m)); });
    connections_ += socket_->onData.connect([this] { onSocketData(); });
}

void SocketConnection::connect(const std::string& host, int port) {
    frames_.clear();
    socket_->connect(host, port);
}

void SocketConnection::close() {
    frames_.clear();
    socket_->close();
}

bool SocketConnection::isConnected() const { return socket_->connected(); }

void SocketConnection::write(std::string_view text) {
    // One byte longer than the text, so the terminator goes out in the same write: "ab" becomes 61
    // 62 00.
    std::vector<std::uint8_t> bytes(text.size() + 1);
    std::copy(text.begin(), text.end(), bytes.begin());
    bytes.back() = terminator;
    socket_->write(bytes);
    socket_->flush();
}

void SocketConnection::onSocketData() {
    // The read buffer is taken for the time of the handling: a read made meanwhile, from inside
    // a handler, gets a buffer of its own.
    std::vector<std::uint8_t> bytes = std::move(spare_);
    socket_->readInto(bytes);
    // The vector's size is taken as the received length, so readInto has to leave it sized to what
    // it read.
    receive(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    spare_ = std::move(bytes);
}

void SocketConnection::receive(std::string_view bytes) {
    frames_.feed(bytes, [this](std::string_view text) {
        SocketDataEvent ev{std::string(SocketDataEvent::INCOMING_DATA), text};
        incomingData.emit(ev);
    });
}

}  // namespace okey
