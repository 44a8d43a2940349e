/*
 * Stands in for the network with two strings, one for bytes written and one for bytes to be read,
 * while the test raises the signals.
 */
#include "support/RecordingSocket.h"

namespace okey::testsupport {

void RecordingSocket::connect(const std::string& host, int port) {
    lastHost = host;
    lastPort = port;
    ++connectCalls;
    connected_ = false;
}

void RecordingSocket::write(std::span<const std::uint8_t> bytes) {
    written_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> RecordingSocket::readAvailable() {
    std::vector<std::uint8_t> out(inbox_.begin(), inbox_.end());
    inbox_.clear();
    return out;
}

void RecordingSocket::acceptConnection() {
    // Set before the signal, so that handlers already see the new state and can write.
    connected_ = true;
    onConnected.emit();
}

void RecordingSocket::dropConnection() {
    connected_ = false;
    onClosed.emit();
}

void RecordingSocket::arrive(std::string_view bytes) {
    // Stored first, because handlers read the bytes during the signal.
    inbox_.append(bytes);
    onData.emit();
}

// Text after the last zero byte is left out: a, zero, b gives only "a".
std::vector<std::string> RecordingSocket::frames() const {
    std::vector<std::string> out;
    std::string cur;
    for (char c : written_) {
        if (c == '\0') {
            out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    return out;
}

std::vector<nlohmann::ordered_json> RecordingSocket::messages() const {
    std::vector<nlohmann::ordered_json> out;
    // Invalid JSON gives a discarded value instead of throwing, so indexes match frames().
    for (const auto& f : frames()) out.push_back(nlohmann::ordered_json::parse(f, nullptr, false));
    return out;
}

}  // namespace okey::testsupport
