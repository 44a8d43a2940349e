#pragma once
// A second player beside the app in end-to-end tests against kestrova-server: a plain blocking
// socket that signs in with the application's digest and speaks the zero-byte framing.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Md5.h"

namespace okey::testsupport {

class SocketPlayer {
public:
    using Json = nlohmann::ordered_json;

    explicit SocketPlayer(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SocketPlayer() { close(); }
    SocketPlayer(const SocketPlayer&) = delete;
    SocketPlayer& operator=(const SocketPlayer&) = delete;

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void send(const Json& m) {
        std::string bytes = m.dump();
        bytes.push_back('\0');
        if (fd_ >= 0) (void)::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // Reads what has arrived, without waiting; every message lands in `inbox`.
    void poll() {
        pollfd p{fd_, POLLIN, 0};
        char buf[8192];
        while (fd_ >= 0 && ::poll(&p, 1, 0) > 0) {
            const auto n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                close();
                return;
            }
            for (ssize_t i = 0; i < n; ++i) {
                if (buf[i] != '\0') {
                    partial_.push_back(buf[i]);
                    continue;
                }
                Json m = Json::parse(partial_, nullptr, false);
                partial_.clear();
                if (m.is_object()) inbox.push_back(std::move(m));
            }
        }
    }
    // The first message of code `k` that arrived (and matches), taken out of the inbox.
    std::optional<Json> take(const std::string& k, const std::function<bool(const Json&)>& match = nullptr) {
        poll();
        for (auto it = inbox.begin(); it != inbox.end(); ++it)
            if (it->value("k", "") == k && (!match || match(*it))) {
                Json m = *it;
                inbox.erase(it);
                return m;
            }
        return std::nullopt;
    }
    Json authorize(const std::string& uid, const std::string& name, const std::string& secret) const {
        using platform::services::md5Hex;
        return {{"k", "aaa"},
                {"uid", uid},
                {"name", name},
                {"secret", md5Hex(secret + uid + secret)},
                {"uniqueId", md5Hex(uid)},
                {"avs", "1.4.2"}};
    }

    std::vector<Json> inbox;

private:
    int fd_ = -1;
    std::string partial_;
};

}  // namespace okey::testsupport
