#pragma once
// Why the connection was given up; picks the text of the shutdown dialog.
namespace okey {

struct ShutdownReasons {
    static constexpr int USER_TIMED_OUT = 0;
    static constexpr int USER_NOT_FOUND = 1;
    static constexpr int USER_BANNED = 2;
    static constexpr int USER_AUTH_ERROR = 3;
    static constexpr int MULTIPLE_CONNECTION = 4;
    static constexpr int MAX_RETRY_COUNT_REACHED = 5;
    static constexpr int LOST_CONNECTION = 6;
};

}  // namespace okey
