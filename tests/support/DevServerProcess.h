#pragma once
// kestrova-server as a process of its own for end-to-end tests (started on port 0; its first
// line names the port), and a second player beside the app: a plain blocking socket that signs
// in with the application's digest and speaks the zero-byte framing.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Md5.h"

extern char** environ;

namespace okey::testsupport {

class DevServerProcess {
public:
    DevServerProcess(std::vector<std::string> args, const std::string& secret) {
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), KESTROVA_SERVER_EXE);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = {"KESTROVA_APP_SECRET=" + secret};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("KESTROVA_APP_SECRET=", 0) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, KESTROVA_SERVER_EXE, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && ::poll(&p, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out[0]);
        if (const auto colon = line.rfind(':'); line.rfind("listening on ", 0) == 0 && colon != std::string::npos)
            port_ = std::stoi(line.substr(colon + 1));
    }
    ~DevServerProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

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
