#pragma once
namespace okey {

// How the player signed in; both roads count as Facebook for the server.
class AuthMethod {
public:
    AuthMethod() = delete;
    static constexpr int FACEBOOK = 0;
    static constexpr int GUEST = 0;
};

}  // namespace okey
