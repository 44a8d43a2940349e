#pragma once
// The socket over standalone asio, polled from the service loop: no thread of its own.
#include <memory>

#include "platform/services/ServiceLoop.h"
#include "platform/services/TcpSocket.h"

namespace platform::services {

class LinuxTcpSocket final : public TcpSocket {
public:
    explicit LinuxTcpSocket(ServiceLoop& loop);
    ~LinuxTcpSocket() override;

    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override;
    void write(std::span<const std::uint8_t> bytes) override;
    void flush() override;
    std::size_t bytesAvailable() const override;
    std::vector<std::uint8_t> readAvailable() override;
    void readInto(std::vector<std::uint8_t>& into) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    core::Connection poller_;
};

}  // namespace platform::services
