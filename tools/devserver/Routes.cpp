/*
 * Maps message codes to function pointers held in one constant table. A row carries either a
 * service function, which the templates build from a World accessor and a member function, or a
 * table lambda; the other pointer is null. Whoever calls findRoute has to check signedIn before
 * running a row, because the wrapper for signed-in senders dereferences the session's account.
 */
#include "Routes.h"

#include <array>

#include "GiftService.h"
#include "LobbyService.h"
#include "Session.h"
#include "SignInService.h"
#include "SocialService.h"
#include "StoreService.h"
#include "Table.h"
#include "World.h"

namespace okey::devserver {

namespace {

// A handler of one of the world's services, for a signed-in sender.
template <auto Service, auto Handler>
void by(World& w, Session& s, const Json& m) {
    ((w.*Service)().*Handler)(s, *s.account, m);
}

// A handler that needs no sign-in.
template <auto Handler>
void open(World& w, Session& s, const Json& m) {
    (w.signIn().*Handler)(s, m);
}

// Gives a code a row that does nothing, so findRoute still knows it. The rows using it keep the
// default signedIn of true.
void ignore(World&, Session&, const Json&) {}

using Play = void (*)(Table&, Account&, const Json&);

// Service rows leave play null and notAtTable at -1. Pass false for signedIn only when the handler
// can work without an account, as the four sign-in rows do.
constexpr Route serve(std::string_view code, void (*f)(World&, Session&, const Json&), bool signedIn = true) {
    return {code, signedIn, f, nullptr, -1};
}
// Table rows always need a sign-in, since the function takes the account. The result for a sender
// at no table differs by code: 1004 for aah, 1 for baa.
constexpr Route play(std::string_view code, Play f, int notAtTable) { return {code, true, nullptr, f, notAtTable}; }

using W = World;
using Lobby = LobbyService;
using Social = SocialService;
using Store = StoreService;

// The array's length is deduced from the rows, so adding one needs no count. The lambdas capture
// nothing, which lets them convert to the plain Play pointer.
constexpr std::array ROUTES{
    // Sign-in and reconnect.
    serve("oaa", &open<&SignInService::checkUser>, false),
    serve("oab", &open<&SignInService::registerUser>, false),
    serve("aaa", &open<&SignInService::authorize>, false),
    serve("raa", &open<&SignInService::reconnect>, false),
    // Lobby.
    serve("aai", &by<&W::lobby, &Lobby::getRooms>),
    serve("aab", &by<&W::lobby, &Lobby::joinRoom>),
    serve("aal", &by<&W::lobby, &Lobby::leaveRoom>),
    serve("aaf", &by<&W::lobby, &Lobby::getGames>),
    serve("aae", &by<&W::lobby, &Lobby::createGame>),
    serve("aac", &by<&W::lobby, &Lobby::joinGame>),
    serve("aan", &by<&W::lobby, &Lobby::playNow>),
    serve("aap", &by<&W::lobby, &Lobby::leaderboard>),
    serve("aak", &by<&W::lobby, &Lobby::chips>),
    serve("aea", &by<&W::lobby, &Lobby::settings>),
    serve("oac", &by<&W::lobby, &Lobby::rateApp>),
    // Social.
    serve("aas", &by<&W::social, &Social::profile>),
    serve("abk", &by<&W::social, &Social::friendRequest>),
    serve("abl", &by<&W::social, &Social::acceptFriend>),
    serve("abm", &by<&W::social, &Social::deleteFriend>),
    serve("aad", &by<&W::social, &Social::joinFriend>),
    serve("aaz", &by<&W::social, &Social::complaint>),
    serve("aeb", &by<&W::social, &Social::feedback>),
    serve("aec", &by<&W::social, &Social::errorReport>),
    serve("xaa", &by<&W::social, &Social::mute>),
    serve("aar", &by<&W::gifts, &GiftService::send>),
    // Store.
    serve("pua", &by<&W::store, &Store::createOrder>),
    serve("pue", &by<&W::store, &Store::verifyIos>),
    serve("pud", &by<&W::store, &Store::verifyAndroid>),
    // Taken without a reply: pings, push tokens, cancelled orders, purchase logs.
    serve("xxx", &ignore),
    serve("oad", &ignore),
    serve("pub", &ignore),
    serve("pux", &ignore),
    // At a table.
    play(
        "aam", [](Table& t, Account& a, const Json& m) { t.sit(a, m); }, 1),
    play(
        "aag",
        [](Table& t, Account& a, const Json&) {
            t.leave(a, 0);
            // Cleared only after the table has handled the leave, so the account still names its
            // table during that call.
            a.tableId = 0;
        },
        1001),
    play(
        "aah", [](Table& t, Account& a, const Json&) { t.start(a); }, 1004),
    play(
        "baa", [](Table& t, Account& a, const Json& m) { t.take(a, m); }, 1),
    play(
        "bab", [](Table& t, Account& a, const Json& m) { t.throwTile(a, m); }, 1002),
    play(
        "bae", [](Table& t, Account& a, const Json& m) { t.finish(a, m); }, 1001),
    play(
        "bad", [](Table& t, Account& a, const Json&) { t.goDouble(a); }, 1),
    play(
        "bag", [](Table& t, Account& a, const Json& m) { t.showIndicator(a, m); }, 1),
    play(
        "baf", [](Table& t, Account& a, const Json&) { t.idleCheck(a); }, -1),
    play(
        "bac", [](Table& t, Account& a, const Json& m) { t.chat(a, m); }, -1),
};

}  // namespace

const Route* findRoute(std::string_view code) {
    // Codes are compared from the top, so with a duplicate code the first row would win. The
    // pointer returned refers to static storage and stays valid.
    for (const Route& r : ROUTES)
        if (r.code == code) return &r;
    return nullptr;
}

}  // namespace okey::devserver
