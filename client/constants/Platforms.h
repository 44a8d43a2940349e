#pragma once

namespace okey {

// Platform codes: "plat" in the sign-in messages and the log dump's header.
class Platforms {
public:
    Platforms() = delete;

    static constexpr int WEB = 0;
    static constexpr int IOS = 1;
    static constexpr int ANDROID = 2;
};

}  // namespace okey
