#pragma once

namespace okey {

// What a loading overlay waits for.
class LoaderLock {
public:
    LoaderLock() = delete;

    static constexpr int GET_ROOM_LIST = 1;
    static constexpr int GET_GAME_LIST = 2;
};

}  // namespace okey
