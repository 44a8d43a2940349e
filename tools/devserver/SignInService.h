#pragma once
// Accounts and sign-in: check-user, register, authorise with the application's digest, and
// reconnect into a kept seat. The authorisation reply fills the client's models.
#include <string>

#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
struct Account;

class SignInService {
public:
    static constexpr std::size_t MAX_UID = 64;

    explicit SignInService(World& world) : world_(world) {}

    void checkUser(Session&, const Json&);
    void registerUser(Session&, const Json&);
    void authorize(Session&, const Json&);
    void reconnect(Session&, const Json&);

    // The reply's rooms and online count, and for a sign-in ("aaa") the account's block.
    Json authReply(Account& a, const char* code, const Json& daily = nullptr) const;
    Json roomsJson() const;

private:
    static bool usableUid(const std::optional<std::string>& uid);
    bool digestMatches(const Json& m, const std::string& uid) const;
    void bind(Session& s, Account& a);

    World& world_;
};

}  // namespace okey::devserver
