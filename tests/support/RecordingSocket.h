#pragma once
// A platform socket without a network: connect() succeeds when the test says so, every write is
// kept, and the test hands in the bytes that "arrive".
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/TcpSocket.h"

namespace okey::testsupport {

class RecordingSocket final : public platform::services::TcpSocket {
public:
    void connect(const std::string& host, int port) override;
    void close() override { connected_ = false; }
    bool connected() const override { return connected_; }
    void write(std::span<const std::uint8_t> bytes) override;
    void flush() override { ++flushes; }
    std::size_t bytesAvailable() const override { return inbox_.size(); }
    std::vector<std::uint8_t> readAvailable() override;

    // The peer's side.
    void acceptConnection();  // the pending attempt succeeds
    void dropConnection();    // the server ends it
    void arrive(std::string_view bytes);

    // What the client wrote, split at the zero bytes.
    std::vector<std::string> frames() const;
    std::vector<nlohmann::ordered_json> messages() const;
    void clearWritten() { written_.clear(); }

    std::string lastHost;
    int lastPort = 0;
    int connectCalls = 0;
    int flushes = 0;
    std::string written_;

private:
    bool connected_ = false;
    std::string inbox_;
};

}  // namespace okey::testsupport
