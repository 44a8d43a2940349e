#pragma once
// A scripted socket: connects as the test says, records what is written, delivers what the test
// gives it. Every notice comes on the loop.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/ServiceLoop.h"
#include "platform/services/TcpSocket.h"

namespace platform::testing {

class FakeTcpSocket final : public services::TcpSocket {
public:
    enum class Connect { Accept, Wait, Refuse, SecurityError };

    explicit FakeTcpSocket(services::ServiceLoop& loop) : loop_(loop) {}

    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return connected_; }
    void write(std::span<const std::uint8_t> bytes) override;
    void flush() override;
    std::size_t bytesAvailable() const override { return inbox_.size(); }
    std::vector<std::uint8_t> readAvailable() override { return std::exchange(inbox_, {}); }

    // Script.
    Connect nextConnect = Connect::Accept;  // how the next attempts end
    std::string failure = "Connection refused";
    void acceptPending();  // ends an attempt left waiting
    void refusePending(const std::string& error);
    void deliver(std::string_view bytes);      // one arrival
    void deliverFrame(std::string_view text);  // the text and its 0x00
    void peerClose();
    void ioError(const std::string& error);  // on an open connection: the error, then the close

    // Record.
    const std::vector<std::pair<std::string, int>>& attempts() const { return attempts_; }
    const std::string& written() const { return written_; }  // every flushed byte
    std::vector<std::string> frames() const;                 // flushed bytes split at 0x00
    std::string unflushed() const { return {outbox_.begin(), outbox_.end()}; }
    int closes() const { return closes_; }

private:
    void post(std::function<void()> fn) { loop_.post(alive_, std::move(fn)); }

    services::ServiceLoop& loop_;
    bool connected_ = false;
    int attempt_ = 0;
    int pendingAttempt_ = -1;
    int closes_ = 0;
    std::vector<std::uint8_t> inbox_, outbox_;
    std::string written_;
    std::vector<std::pair<std::string, int>> attempts_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
