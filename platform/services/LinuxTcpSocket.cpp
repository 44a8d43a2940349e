/*
 * Runs one TCP connection at a time on an asio context that advances only when the service loop
 * polls it, so handlers and signals run on the polling thread. connect() resolves, connects and
 * then keeps one read pending that fills inbox. write() only collects bytes in outbox; flush()
 * moves them to sending and starts the write. Asio still delivers handlers of cancelled
 * operations, so each handler compares the attempt number it captured with the current one before
 * it touches anything.
 */
#include "platform/services/LinuxTcpSocket.h"

#include <asio.hpp>

#include <array>

#include "platform/core/Log.h"

namespace platform::services {

struct LinuxTcpSocket::Impl {
    explicit Impl(LinuxTcpSocket& owner) : self(owner) {}

    LinuxTcpSocket& self;
    asio::io_context io;
    asio::ip::tcp::resolver resolver{io};
    asio::ip::tcp::socket socket{io};
    // Every attempt has its own number: handlers of an older one find it changed and do nothing.
    std::uint64_t attempt = 0;
    bool isConnected = false;
    // True while a write is pending; sending must not be changed or moved then, as asio reads
    // straight from it.
    bool writing = false;
    std::vector<std::uint8_t> inbox;
    std::vector<std::uint8_t> outbox;   // written, not yet flushed
    std::vector<std::uint8_t> sending;  // flushed, not yet taken by the kernel
    std::array<std::uint8_t, 16384> readBuffer{};

    // Drops the connection and all buffered bytes without emitting a signal. The number goes up
    // first, so the handlers cancelled here do nothing when a later poll runs them.
    void reset() {
        ++attempt;
        resolver.cancel();
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        isConnected = false;
        writing = false;
        inbox.clear();
        outbox.clear();
        sending.clear();
    }

    void start(const std::string& host, int port) {
        const auto mine = attempt;
        resolver.async_resolve(
            host, std::to_string(port),
            [this, mine](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& results) {
                if (mine != attempt) return;
                if (ec) return self.onIoError.emit("Cannot resolve host: " + ec.message());
                asio::async_connect(socket, results,
                                    [this, mine](const asio::error_code& e, const asio::ip::tcp::endpoint&) {
                                        if (mine != attempt) return;
                                        if (e) return self.onIoError.emit("Cannot connect: " + e.message());
                                        isConnected = true;
                                        asio::error_code ignored;
                                        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                                        // The read starts before the signal because a listener may
                                        // close or reconnect; afterwards, read() would act on the
                                        // wrong attempt.
                                        read();
                                        self.onConnected.emit();
                                    });
            });
    }

    void read() {
        const auto mine = attempt;
        socket.async_read_some(asio::buffer(readBuffer), [this, mine](const asio::error_code& ec, std::size_t n) {
            if (mine != attempt) return;
            // Bytes are stored and announced before the error is looked at, so data that came with
            // it is not lost.
            if (n > 0) {
                inbox.insert(inbox.end(), readBuffer.begin(), readBuffer.begin() + static_cast<std::ptrdiff_t>(n));
                self.onData.emit();
                if (mine != attempt) return;  // closed or reconnected by a data listener
            }
            if (ec) return lost(ec);
            read();
        });
    }

    // Starts a write unless one is pending, and calls itself from the handler until both buffers
    // are empty. Example: of 10 bytes the kernel takes 4, so the first 4 are erased and the other
    // 6 are sent next. Bytes written meanwhile wait in outbox and follow without another flush.
    void send() {
        if (writing || !isConnected) return;
        if (sending.empty()) sending.swap(outbox);
        if (sending.empty()) return;
        writing = true;
        const auto mine = attempt;
        socket.async_write_some(asio::buffer(sending), [this, mine](const asio::error_code& ec, std::size_t n) {
            if (mine != attempt) return;
            writing = false;
            if (ec) return lost(ec);
            sending.erase(sending.begin(), sending.begin() + static_cast<std::ptrdiff_t>(n));
            send();
        });
    }

    // Ends a connection that failed or that the peer closed. Unlike reset() it keeps inbox, so
    // bytes already received can still be read.
    void lost(const asio::error_code& ec) {
        const bool byPeer = ec == asio::error::eof;
        ++attempt;  // nothing of this connection runs any more
        asio::error_code ignored;
        socket.close(ignored);
        isConnected = false;
        writing = false;
        sending.clear();
        outbox.clear();
        // An onIoError listener may reconnect at once, which changes attempt; onClosed is then
        // skipped, as it would seem to concern the new connection. An end by the peer emits
        // onClosed alone.
        const auto mine = attempt;
        if (!byPeer) self.onIoError.emit(ec.message());
        if (mine == attempt) self.onClosed.emit();
    }
};

LinuxTcpSocket::LinuxTcpSocket(ServiceLoop& loop)
    : impl_(std::make_unique<Impl>(*this)), poller_(loop.addPoller([this] {
          impl_->io.poll();
          // poll() leaves the context stopped when it runs out of work; without restart() later
          // polls would run nothing.
          impl_->io.restart();
      })) {}

LinuxTcpSocket::~LinuxTcpSocket() {
    // The poller goes first, so that the loop no longer calls into impl_.
    poller_.disconnect();
    impl_->reset();
}

void LinuxTcpSocket::connect(const std::string& host, int port) {
    impl_->reset();
    if (port <= 0 || port > 65535) {
        core::logWarn("TcpSocket: port out of range: " + std::to_string(port));
        // Posted so that the error arrives in a later poll, not inside connect(); a close or new
        // connect before that drops it.
        asio::post(impl_->io, [this, mine = impl_->attempt] {
            if (mine == impl_->attempt) onIoError.emit("Port out of range");
        });
        return;
    }
    impl_->start(host, port);
}

// Emits no onClosed, and unread bytes are discarded too.
void LinuxTcpSocket::close() { impl_->reset(); }

bool LinuxTcpSocket::connected() const { return impl_->isConnected; }

void LinuxTcpSocket::write(std::span<const std::uint8_t> bytes) {
    if (!impl_->isConnected) {
        core::logWarn("TcpSocket: write while not connected, dropped");
        return;
    }
    impl_->outbox.insert(impl_->outbox.end(), bytes.begin(), bytes.end());
}

void LinuxTcpSocket::flush() { impl_->send(); }

std::size_t LinuxTcpSocket::bytesAvailable() const { return impl_->inbox.size(); }

std::vector<std::uint8_t> LinuxTcpSocket::readAvailable() { return std::exchange(impl_->inbox, {}); }

void LinuxTcpSocket::readInto(std::vector<std::uint8_t>& into) {
    // The two buffers trade places, so each keeps the room it grew to.
    into.clear();
    into.swap(impl_->inbox);
}

}  // namespace platform::services
