#include "support/FrameRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

namespace okey::testsupport {

struct FrameRelay::Pair {
    int client = -1;
    int server = -1;
    std::vector<char> fromClient, fromServer;  // the unfinished frame of each side
    ~Pair() {
        if (client >= 0) ::close(client);
        if (server >= 0) ::close(server);
    }
};

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

bool writeAll(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

FrameRelay::FrameRelay(int serverPort) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0 || ::pipe(wake_) != 0)
        return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this, serverPort] {
        std::vector<std::unique_ptr<Pair>> pairs;
        std::vector<pollfd> fds;
        char buf[1 << 16];
        for (;;) {
            fds.assign({{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}});
            for (const auto& p : pairs) {
                fds.push_back({p->client, POLLIN, 0});
                fds.push_back({p->server, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), -1) < 0) continue;
            if (fds[0].revents) return;
            const std::size_t polled = pairs.size();
            if (fds[1].revents & POLLIN) {
                auto p = std::make_unique<Pair>();
                p->client = ::accept(listen_, nullptr, nullptr);
                p->server = p->client >= 0 ? connectTo(serverPort) : -1;
                if (p->server >= 0) pairs.push_back(std::move(p));
            }
            // A side that ends or fails ends its pair: the other sees its connection close.
            for (std::size_t i = 0; i < polled; ++i) {
                Pair& p = *pairs[i];
                bool open = true;
                for (int side = 0; side < 2 && open; ++side) {
                    const pollfd& f = fds[2 + 2 * i + static_cast<std::size_t>(side)];
                    if (!f.revents) continue;
                    const bool fromClient = side == 0;
                    const ssize_t n = ::recv(f.fd, buf, sizeof buf, 0);
                    open = n > 0 && writeAll(fromClient ? p.server : p.client, buf, static_cast<std::size_t>(n));
                    if (open)
                        keep(fromClient, fromClient ? p.fromClient : p.fromServer, buf, static_cast<std::size_t>(n));
                }
                if (!open) pairs[i].reset();
            }
            std::erase(pairs, nullptr);
        }
    });
}

FrameRelay::~FrameRelay() {
    if (thread_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const auto w = ::write(wake_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : {listen_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
}

void FrameRelay::keep(bool fromClient, std::vector<char>& pending, const char* data, std::size_t n) {
    std::vector<Frame> done;
    for (std::size_t i = 0; i < n; ++i) {
        if (data[i] != '\0') {
            pending.push_back(data[i]);
            continue;
        }
        done.push_back({fromClient, nlohmann::ordered_json::parse(pending.begin(), pending.end(), nullptr, false)});
        if (done.back().message.is_discarded()) done.back().message = nullptr;
        pending.clear();
    }
    const std::lock_guard lock(mutex_);
    for (auto& f : done) frames_.push_back(std::move(f));
}

std::vector<FrameRelay::Frame> FrameRelay::frames() const {
    const std::lock_guard lock(mutex_);
    return frames_;
}

std::size_t FrameRelay::size() const {
    const std::lock_guard lock(mutex_);
    return frames_.size();
}

std::optional<std::size_t> FrameRelay::waitFor(const Match& match, std::chrono::milliseconds limit,
                                               std::size_t from) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            for (std::size_t i = from; i < frames_.size(); ++i)
                if (match(frames_[i])) return i;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string FrameRelay::codeOf(const nlohmann::ordered_json& m) {
    if (!m.is_object()) return {};
    const auto k = m.find("k");
    return k != m.end() && k->is_string() ? k->get<std::string>() : std::string();
}

FrameRelay::Match FrameRelay::received(const char* k) {
    return [code = std::string(k)](const Frame& f) { return !f.fromClient && codeOf(f.message) == code; };
}

FrameRelay::Match FrameRelay::sent(const char* k) {
    return [code = std::string(k)](const Frame& f) { return f.fromClient && codeOf(f.message) == code; };
}

FrameRelay::Match FrameRelay::answered(const char* k) {
    return [code = std::string(k)](const Frame& f) {
        if (f.fromClient || codeOf(f.message) != code) return false;
        const auto result = f.message.find("result");
        return result != f.message.end() && result->is_number() && result->get<double>() == 0;
    };
}

}  // namespace okey::testsupport
