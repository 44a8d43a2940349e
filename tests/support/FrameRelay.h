#pragma once
// A TCP relay on 127.0.0.1 between a client and a game server: every connection made to it is
// joined to a new one to the server, bytes pass unchanged both ways, and every zero-ended frame
// is kept, decoded, with its direction. What a client process and a server process said to each
// other, read by a test that sees neither's memory.
#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace okey::testsupport {

class FrameRelay {
public:
    struct Frame {
        bool fromClient = false;
        nlohmann::ordered_json message;  // discarded (null) when the frame was not JSON
    };
    using Match = std::function<bool(const Frame&)>;

    explicit FrameRelay(int serverPort);
    ~FrameRelay();
    FrameRelay(const FrameRelay&) = delete;
    FrameRelay& operator=(const FrameRelay&) = delete;

    // 0 when it could not listen.
    int port() const { return port_; }
    std::vector<Frame> frames() const;
    std::size_t size() const;
    // The index of the first frame at or after `from` that matches, waiting up to `limit`.
    std::optional<std::size_t> waitFor(const Match& match, std::chrono::milliseconds limit, std::size_t from = 0) const;

    // Matchers: a frame of code `k` from the client; from the server; from the server with result 0.
    static Match sent(const char* k);
    static Match received(const char* k);
    static Match answered(const char* k);
    // A message's code, empty when it has none.
    static std::string codeOf(const nlohmann::ordered_json& m);

private:
    struct Pair;
    void run();
    void keep(bool fromClient, std::vector<char>& pending, const char* data, std::size_t n);

    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::vector<Frame> frames_;
    std::thread thread_;
};

}  // namespace okey::testsupport
