/*
 * Finds a message's code in a fixed table and acts on the route stored there: most routes dispatch
 * a response on the bus, and a few raise a post event, open a view or do nothing. The look-up
 * yields a row number, which both selects the route and picks the bus channel kept for that row.
 * Codes of three small letters go through an array built from the table on first use, and other
 * codes are searched row by row. Route queries and the code list read the same table, so they
 * agree with what a real message does.
 */
#include "models/MessageController.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "events/ServerResponse.h"
#include "net/CommandTypes.h"
#include "net/JsonRead.h"
#include "platform/mvc/EventBus.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace {

using C = CommandTypes;
using R = ServerResponse;
using Kind = MessageController::Kind;
using Route = MessageController::Route;

// Both the code and the route's type are views that own nothing, so a row must be built from text
// that lives as long as the program.
struct Row {
    std::string_view code;
    Route route;
};

constexpr Route to(std::string_view type) { return {Kind::Response, type}; }

// Row order matters: the first row wins when a code appears twice, and channels_ is indexed by the
// same row number. Several codes may share a type: AUTHORIZE and GET_ROOMS both arrive as
// R::AUTHORIZATION, so a listener for that type gets both replies.
constexpr std::array kTable{
    Row{C::AUTHORIZE, to(R::AUTHORIZATION)},
    Row{C::JOIN_ROOM, to(R::JOIN_ROOM)},
    Row{C::JOIN_GAME, to(R::JOIN_GAME)},
    Row{C::JOIN_FRIENDS_GAME, to(R::JOIN_FRIEND_GAME)},
    Row{C::CREATE_GAME, to(R::CREATE_GAME)},
    Row{C::GET_GAMES, to(R::GET_GAMES)},
    Row{C::LEAVE_GAME, to(R::LEAVE_GAME)},
    Row{C::START_GAME, to(R::START_GAME)},
    Row{C::GET_ROOMS, to(R::AUTHORIZATION)},
    Row{C::GET_CHIPS, to(R::GET_CHIPS)},
    Row{C::LEAVE_ROOM, {Kind::LeftRoom, {}}},
    Row{C::SIT, to(R::SIT_SUCCESSFUL)},
    Row{C::PLAY_NOW, {Kind::Ignored, {}}},
    Row{C::LEADERBOARD, to(R::LEADERBOARD)},
    Row{C::SEND_GIFT, to(R::SEND_GIFT)},
    Row{C::GET_PROFILE, {Kind::Profile, {}}},
    Row{C::FRIEND_FEED, to(R::FRIEND_FEED)},
    Row{C::REPORT, to(R::COMPLAIN)},
    Row{C::SEND_FRIEND_REQUEST, to(R::FRIEND_REQUEST)},
    Row{C::ACCEPT_FRIEND_REQUEST, to(R::ADD_FRIEND)},
    Row{C::DELETE_FRIEND, to(R::DELETE_FRIEND)},
    Row{C::UPDATE_SETTINGS, to(R::UPDATE_SETTINGS)},
    Row{C::SEND_USER_FEEDBACK, {Kind::FeedbackSent, {}}},
    Row{C::TAKE_TILE, to(R::TAKE_TILE)},
    Row{C::THROW_TILE, to(R::THROW_TILE)},
    Row{C::CHAT, to(R::GAME_CHAT)},
    Row{C::DOUBLE, to(R::DOUBLE)},
    Row{C::COMPLETE_CHECK, to(R::GAME_COMPLETE)},
    Row{C::GOSTERGE, to(R::GOSTERGE)},
    Row{C::PLAYER_CAME, to(R::PLAYER_CAME)},
    Row{C::PLAYER_LEFT, to(R::PLAYER_LEAVE)},
    Row{C::PLAYER_START_GAME, to(R::GAME_STARTED)},
    Row{C::PLAYER_SIT, to(R::PLAYER_SIT)},
    Row{C::PLAYER_STAND, to(R::PLAYER_STAND)},
    Row{C::PLAYER_RECV_GIFT, to(R::RECV_GIFT)},
    Row{C::PLAYER_STATUS_CHANGED, to(R::PLAYER_STATUS_CHANGED)},
    Row{C::CLIENT_ANNOUNCEMENT, {Kind::Ignored, {}}},
    Row{C::AUTO_MUTE_USER, to(R::AUTO_MUTE_USER)},
    Row{C::RETRY_CONNECTING, to(R::RECONNECT)},
    Row{C::CHECK_USER, to(R::CHECK_USER)},
    Row{C::REGISTER_USER, to(R::REGISTER_USER)},
    Row{C::RATE_APP, to(R::RATE_APP)},
    Row{C::CREATE_MOBILE_ORDER, to(R::CREATE_MOBILE_ORDER)},
    Row{C::VERIFY_ANDROID_PURCHASE, to(R::VERIFY_ANDROID_PURCHASE)},
    Row{C::VERIFY_IOS_PURCHASE, to(R::VERIFY_IOS_PURCHASE)},
    // Routed to types that no command handles.
    Row{C::JOIN_CONTEST, to(R::JOIN_CONTEST)},
    Row{C::SEND_NOW_PLAYING, to(R::NOW_PLAYING)},
    Row{C::SET_HAPPY_HOUR, to(R::HAPPY_HOUR)},
    Row{C::SEND_CITY_DATA, to(R::UPDATE_CITY)},
    Row{C::WEEKLY_LIST, to(R::WEEKLY_LIST)},
    Row{C::CITY_TOP_LEADERBOARD, to(R::CITY_TOP_LEADERBOARD)},
    Row{C::GET_CITY_WINNERS, to(R::GET_CITY_WINNERS)},
    Row{C::FRIEND_FEED_ACTION, to(R::FRIEND_FEED_ACTION)},
    Row{C::BANNED_FOR_MULTIPLE_ROUNDS, to(R::BANNED_FOR_MULTIPLE_ROUNDS)},
    Row{C::ADD_TO_BLACKLIST, to(R::ADD_TO_BLACKLIST)},
    Row{C::REMOVE_FROM_BLACKLIST, to(R::REMOVE_FROM_BLACKLIST)},
    Row{C::RATE_PLAYER, to(R::RATE_PLAYER)},
    Row{C::STREAK, to(R::STREAK)},
    Row{C::GET_ROOM_PLAYERS, to(R::GET_ROOM_PLAYERS)},
    Row{C::INVITE_PLAYER_TO_GAME, to(R::INVITE_PLAYER_TO_GAME)},
    Row{C::GAME_REQUEST, to(R::GAME_REQUEST)},
    Row{C::SEND_CHAT_ACTION, to(R::PRIVATE_CHAT_ACTION)},
    Row{C::SEND_CHAT_MESSAGE, to(R::PRIVATE_CHAT_MESSAGE)},
    Row{C::STORE_BUY_WITH_FRIENDS, to(R::BUY_ITEM_WITH_FRIENDS)},
    Row{C::CLAIM_REWARD, to(R::CLAIM_REWARD)},
    Row{C::BUY_GIFT_CHIPS, to(R::BUY_GIFT_CHIPS)},
    Row{C::RECIEVE_GIFT_PRODUCT, to(R::RECIEVE_GIFT_PRODUCT)},
    Row{C::GET_SCRATCHER, to(R::GET_SCRATCHER)},
    Row{C::CLAIM_SCRATCHER, to(R::CLAIM_SCRATCHER)},
    Row{C::CLAIM_MYSTERY_CHIPS, to(R::CLAIM_MYSTERY_CHIPS)},
    Row{C::CLAIM_PLAYER_INVITE_REWARD, to(R::CLAIM_PLAYER_INVITE_REWARD)},
    Row{C::CLAIM_SHARE_REWARD, to(R::CLAIM_SHARE_REWARD)},
    Row{C::CLAIM_LUCKY_BONUS, to(R::LUCKY_BONUS)},
    Row{C::FORCE_CLOSE, to(R::FORCE_CLOSE)},
};

// Nearly every code is three small letters: those index a table of row numbers directly, so the
// look-up done for every message neither hashes nor compares text.
constexpr std::size_t kLetters = 26;
// Reads the code as a three-digit number in base 26: "abc" gives (0 * 26 + 1) * 26 + 2 = 28, and
// "zzz" gives 17575, the last slot of the array. Another length or any other character gives
// nothing, which sends the caller to the row-by-row search.
std::optional<std::size_t> letterIndex(std::string_view code) {
    if (code.size() != 3) return std::nullopt;
    std::size_t index = 0;
    for (const char c : code) {
        if (c < 'a' || c > 'z') return std::nullopt;
        index = index * kLetters + static_cast<std::size_t>(c - 'a');
    }
    return index;
}

// Slots hold row + 1, so the largest value stored equals the table's size and has to fit in eight
// bits. A larger table needs a wider slot type.
static_assert(kTable.size() < 255, "row numbers are kept in a byte");
const std::array<std::uint8_t, kLetters * kLetters * kLetters>& rowsByLetters() {
    static const auto rows = [] {
        std::array<std::uint8_t, kLetters * kLetters * kLetters> r{};  // 0: no row, else row + 1
        // A slot already filled is left alone, so a repeated code keeps its first row, just as the
        // row-by-row search would find it.
        for (std::size_t i = 0; i < kTable.size(); ++i)
            if (auto at = letterIndex(kTable[i].code); at && r[*at] == 0) r[*at] = static_cast<std::uint8_t>(i + 1);
        return r;
    }();
    return rows;
}

}  // namespace

namespace {

// The first row with the code, if any.
std::optional<std::size_t> rowOf(std::string_view code) {
    if (auto at = letterIndex(code)) {
        // An empty slot is a final answer: each three-letter row was entered when the array was
        // built, so searching the table as well could find nothing more.
        const std::uint8_t row = rowsByLetters()[*at];
        return row == 0 ? std::nullopt : std::optional<std::size_t>(row - 1);
    }
    // Anything else (the empty code among them) is rare.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (kTable[i].code == code) return i;
    return std::nullopt;
}

}  // namespace

// An unknown code gives the default Route, whose kind is Unhandled, so the caller needs no
// separate "not found" case.
MessageController::Route MessageController::routeOf(std::string_view code) {
    const auto row = rowOf(code);
    return row ? kTable[*row].route : Route{};
}

// Built on the first call and then shared, so the reference stays valid for the rest of the run.
const std::vector<std::string_view>& MessageController::codes() {
    static const auto list = [] {
        std::vector<std::string_view> out;
        out.reserve(std::size(kTable));
        for (const Row& r : kTable) out.push_back(r.code);
        return out;
    }();
    return list;
}

platform::mvc::EventBus& MessageController::bus() { return injector_.get<platform::mvc::EventBus>(); }

void MessageController::redirect(Json message) {
    // A null message is dropped without a trace, unlike one whose "k" is unusable.
    if (message.is_null()) return;
    // A missing or non-text "k" matches no row; the empty text is a code of its own.
    const Json* k = json::field(message, "k");
    if (!k || !k->is_string()) {
        RLogger::trace("Couldn't handle message. Key: " + (k ? k->dump() : std::string("undefined")));
        return;
    }
    const std::string& code = k->get_ref<const std::string&>();
    // The row is kept beside the route because the response case needs its number to find the
    // channel.
    const auto row = rowOf(code);
    const Route route = row ? kTable[*row].route : Route{};
    switch (route.kind) {
        case Kind::Response: {
            // Each response type's place on the bus is found once.
            auto& bus = this->bus();
            // Sized once to the whole table and not resized after that, so the reference taken
            // below stays valid even if a listener calls redirect again during the dispatch.
            if (channels_.empty()) channels_.resize(kTable.size());
            // The row is present here: without one the route would be the default, Unhandled, and
            // this case would not run.
            auto& channel = channels_[*row];
            if (!channel.bound()) channel = bus.channel(route.type);
            // `code` points into the message: not read past this point.
            ServerResponse response(std::string(route.type), std::move(message));
            bus.dispatch(channel, response);
            return;
        }
        case Kind::LeftRoom: {
            bus().raise<PostEvent>(PostEvent::LEFT_ROOM);
            return;
        }
        case Kind::FeedbackSent: {
            // The result goes on unread, whatever it holds.
            const Json* result = json::field(message, "result");
            // A message without a result still raises the event, with an empty payload.
            bus().raise<PostEvent>(PostEvent::FEEDBACK_SENT,
                                   result ? PostEvent::Payload(*result) : PostEvent::Payload());
            return;
        }
        case Kind::Profile: {
            // A result other than 0 ends here without a trace and opens nothing.
            if (json::integer(message, "result") != 0) return;
            // The user object is copied into the std::any because the message ends with this call.
            // The view has to unpack it as the same Json type, and gets an empty std::any when the
            // field is missing.
            const Json* user = json::field(message, "user");
            ViewManager::instance().openView(ViewKeys::PROFILE, user ? std::any(*user) : std::any());
            return;
        }
        case Kind::Ignored: return;
        case Kind::Unhandled: RLogger::trace("Couldn't handle message. Key: " + code); return;
    }
}

}  // namespace okey
