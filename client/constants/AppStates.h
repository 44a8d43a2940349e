#pragma once

namespace okey {

// States of the Facebook sign-in, shown by the login screen.
class AppStates {
public:
    AppStates() = delete;

    static constexpr int NOT_AUTHENTICATED = 0;
    static constexpr int CHECKING_FACEBOOK = 1;
    static constexpr int GETTING_PROFILE = 2;
    static constexpr int GETTING_FRIENDS = 3;
    static constexpr int AUTHENTICATING = 4;
    static constexpr int FACEBOOK_NOT_SUPPORTED = 5;
    static constexpr int FRIENDS_FETCHED = 6;
    static constexpr int FRIENDS_FAILED = 7;
};

}  // namespace okey
