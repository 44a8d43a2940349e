#pragma once
// Where the table replies reach the lobby's room id, the account's chips and status and the
// radio. Each is one function, set by whoever owns that model; until it is set the default below
// answers.
#include <cstdint>
#include <functional>
#include <string>

#include "models/UserInfo.h"

namespace okey {

struct TableReplyLinks {
    static inline std::int32_t defaultRoomId = 0;

    static inline std::function<std::int32_t()> roomId = [] { return defaultRoomId; };
    static inline std::function<void(std::int32_t)> setRoomId = [](std::int32_t id) { defaultRoomId = id; };
    static inline std::function<double()> userChips = [] { return UserInfo::myChips; };
    static inline std::function<int()> userStatus = [] { return 0; };
    static inline std::function<std::string()> nowPlaying = [] { return std::string(); };
    static inline std::function<bool()> channelShared = [] { return false; };

    static void reset() {
        defaultRoomId = 0;
        roomId = [] { return defaultRoomId; };
        setRoomId = [](std::int32_t id) { defaultRoomId = id; };
        userChips = [] { return UserInfo::myChips; };
        userStatus = [] { return 0; };
        nowPlaying = [] { return std::string(); };
        channelShared = [] { return false; };
    }
};

}  // namespace okey
