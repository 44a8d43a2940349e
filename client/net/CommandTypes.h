/*
 * Holds the message codes of the game protocol as compile-time constants, so that building a
 * message and recognising one depend on the same literal. A message starts as a JSON object
 * carrying one of these in "k"; ConnectionManager stamps it with the time and writes it, and drops
 * one that has no "k". Arriving frames are decoded and passed on whole, with their code still
 * inside. The groups tell how far the client uses a code, and one letter range can be spread over
 * several groups, so search them all before giving out a new code.
 */
#pragma once
// The three-letter code that names every server message in its "k", both ways.
#include <string_view>

namespace okey {

// Nothing here needs an instance: the members are views of string literals, which live for the
// whole run, so a code can be kept or returned as a view without copying. The literal is what
// travels. Renaming a constant leaves the wire format alone, while changing its text breaks the
// agreement with the server. A string_view cannot be a case label, so codes are told apart by
// comparison or lookup.
struct CommandTypes {
    // Sent by the client or acted on when they arrive.
    static constexpr std::string_view AUTHORIZE = "aaa";
    static constexpr std::string_view JOIN_ROOM = "aab";
    static constexpr std::string_view JOIN_GAME = "aac";
    static constexpr std::string_view JOIN_FRIENDS_GAME = "aad";
    static constexpr std::string_view CREATE_GAME = "aae";
    static constexpr std::string_view GET_GAMES = "aaf";
    static constexpr std::string_view LEAVE_GAME = "aag";
    static constexpr std::string_view START_GAME = "aah";
    static constexpr std::string_view GET_ROOMS = "aai";
    static constexpr std::string_view GET_CHIPS = "aak";
    static constexpr std::string_view LEAVE_ROOM = "aal";
    static constexpr std::string_view SIT = "aam";
    static constexpr std::string_view PLAY_NOW = "aan";
    static constexpr std::string_view LEADERBOARD = "aap";
    static constexpr std::string_view SEND_GIFT = "aar";
    static constexpr std::string_view GET_PROFILE = "aas";
    static constexpr std::string_view FRIEND_FEED = "aat";
    static constexpr std::string_view REPORT = "aaz";
    static constexpr std::string_view SEND_FRIEND_REQUEST = "abk";
    static constexpr std::string_view ACCEPT_FRIEND_REQUEST = "abl";
    static constexpr std::string_view DELETE_FRIEND = "abm";
    static constexpr std::string_view UPDATE_SETTINGS = "aea";
    static constexpr std::string_view SEND_USER_FEEDBACK = "aeb";
    static constexpr std::string_view SEND_ERROR_REPORT = "aec";
    // The codes baa to bag are here and bah, STREAK, is in the next group, so the next unused code
    // in this run is bai.
    static constexpr std::string_view TAKE_TILE = "baa";
    static constexpr std::string_view THROW_TILE = "bab";
    static constexpr std::string_view CHAT = "bac";
    static constexpr std::string_view DOUBLE = "bad";
    static constexpr std::string_view COMPLETE_CHECK = "bae";
    static constexpr std::string_view TIMEOUT = "baf";
    static constexpr std::string_view GOSTERGE = "bag";
    // Player notices have codes of their own, apart from the similarly named requests: START_GAME
    // is "aah" but PLAYER_START_GAME is "cac", and SIT is "aam" but PLAYER_SIT is "cad". Mixing up
    // a pair still compiles, since both are plain string views.
    static constexpr std::string_view PLAYER_CAME = "caa";
    static constexpr std::string_view PLAYER_LEFT = "cab";
    static constexpr std::string_view PLAYER_START_GAME = "cac";
    static constexpr std::string_view PLAYER_SIT = "cad";
    static constexpr std::string_view PLAYER_STAND = "cae";
    static constexpr std::string_view PLAYER_RECV_GIFT = "caf";
    static constexpr std::string_view PLAYER_STATUS_CHANGED = "cag";
    static constexpr std::string_view CLIENT_ANNOUNCEMENT = "cah";
    // Sent by pingTick() with no fields of its own; only "k" and the "ts" added on sending go out.
    static constexpr std::string_view JUST_PING = "xxx";
    static constexpr std::string_view AUTO_MUTE_USER = "xaa";
    // The reconnecting counterpart of AUTHORIZE: it carries the same identity fields and roster
    // but no "avs", and goes out when a connection opens again after an earlier one had succeeded.
    static constexpr std::string_view RETRY_CONNECTING = "raa";
    // The first message on the first connection, carrying just the user's id, unless
    // BY_PASS_CHECK_ENABLED makes AUTHORIZE go first.
    static constexpr std::string_view CHECK_USER = "oaa";
    static constexpr std::string_view REGISTER_USER = "oab";
    static constexpr std::string_view RATE_APP = "oac";
    static constexpr std::string_view UPDATE_MOBILE_TOKEN = "oad";
    static constexpr std::string_view CREATE_MOBILE_ORDER = "pua";
    static constexpr std::string_view CANCEL_MOBILE_ORDER = "pub";
    // Each store has its own verify code, one letter apart. The "puc" that seems to be free before
    // this one belongs to CONSUME_MOBILE_PURCHASE in the last group.
    static constexpr std::string_view VERIFY_ANDROID_PURCHASE = "pud";
    static constexpr std::string_view VERIFY_IOS_PURCHASE = "pue";
    static constexpr std::string_view LOG_PURCHASE_EVENT = "pux";

    // Routed to a type that no command handles.
    static constexpr std::string_view JOIN_CONTEST = "abb";
    static constexpr std::string_view SEND_NOW_PLAYING = "abe";
    static constexpr std::string_view SET_HAPPY_HOUR = "abi";
    static constexpr std::string_view SEND_CITY_DATA = "abj";
    static constexpr std::string_view WEEKLY_LIST = "abr";
    static constexpr std::string_view CITY_TOP_LEADERBOARD = "abv";
    static constexpr std::string_view GET_CITY_WINNERS = "abz";
    static constexpr std::string_view FRIEND_FEED_ACTION = "acd";
    static constexpr std::string_view BANNED_FOR_MULTIPLE_ROUNDS = "ace";
    static constexpr std::string_view ADD_TO_BLACKLIST = "ada";
    static constexpr std::string_view REMOVE_FROM_BLACKLIST = "adb";
    static constexpr std::string_view RATE_PLAYER = "";
    static constexpr std::string_view STREAK = "bah";
    // This code and the two below continue the player codes caa to cah of the first group, listed
    // out of letter order: cak, cai, caj.
    static constexpr std::string_view GET_ROOM_PLAYERS = "cak";
    static constexpr std::string_view INVITE_PLAYER_TO_GAME = "cai";
    static constexpr std::string_view GAME_REQUEST = "caj";
    static constexpr std::string_view SEND_CHAT_ACTION = "daa";
    static constexpr std::string_view SEND_CHAT_MESSAGE = "dab";
    static constexpr std::string_view STORE_BUY_WITH_FRIENDS = "eae";
    static constexpr std::string_view CLAIM_REWARD = "faa";
    static constexpr std::string_view BUY_GIFT_CHIPS = "haa";
    static constexpr std::string_view RECIEVE_GIFT_PRODUCT = "hab";
    static constexpr std::string_view GET_SCRATCHER = "iaa";
    static constexpr std::string_view CLAIM_SCRATCHER = "iab";
    // The j codes are split: jaa, jac and jaf are here, while jab, jad and jae are among the
    // requests that nothing makes. The whole run from jaa to jaf is therefore taken.
    static constexpr std::string_view CLAIM_MYSTERY_CHIPS = "jaa";
    static constexpr std::string_view CLAIM_PLAYER_INVITE_REWARD = "jac";
    static constexpr std::string_view CLAIM_SHARE_REWARD = "jaf";
    static constexpr std::string_view CLAIM_LUCKY_BONUS = "kaa";
    static constexpr std::string_view FORCE_CLOSE = "qqq";

    // Requests nothing makes; an incoming one has no route.
    static constexpr std::string_view SHOUT = "aao";
    static constexpr std::string_view GET_COMPLAINTS = "aau";
    static constexpr std::string_view GET_COMPLAINT_INFO = "aav";
    static constexpr std::string_view REMOVE_COMPLAINT = "aay";
    static constexpr std::string_view UPDATE_USER_STATUS = "abc";
    static constexpr std::string_view GET_BANNED_USERS = "abd";
    static constexpr std::string_view CHECK_ONLINE = "abf";
    static constexpr std::string_view RESPOND_NOTIFICATION = "abg";
    static constexpr std::string_view REMOVE_GAME = "abh";
    static constexpr std::string_view GET_GAME_COUNT_REWARD = "abp";
    static constexpr std::string_view GET_GAME_INFO = "aby";
    static constexpr std::string_view ADMIN_GET_GAME_HISTORY = "dad";
    static constexpr std::string_view ADMIN_UPDATE_STORE = "dae";
    static constexpr std::string_view PAUSE_ALL = "daf";
    // The store codes cover three groups: eaa, eab and ead here, eae among the routed ones and eac
    // among those only declared.
    static constexpr std::string_view STORE_GET_INVENTORY = "eaa";
    static constexpr std::string_view STORE_BUY_ITEM = "eab";
    static constexpr std::string_view STORE_USE_ITEM = "ead";
    static constexpr std::string_view CHECK_CAMPAIGN_STATUS = "gaa";
    static constexpr std::string_view RESPOND_MYSTERY_CHIPS = "jab";
    static constexpr std::string_view UPDATE_EXPIRED_SHOWN = "jad";
    static constexpr std::string_view CLAIM_WANTED_REWARD = "jae";
    static constexpr std::string_view CAN_CLAIM_BRENVALE_ANNUAL = "kba";
    static constexpr std::string_view CLAIM_BRENVALE_ANNUAL_REWARD = "kbb";

    // Declared only.
    static constexpr std::string_view GET_GAME_COUNT = "abo";
    static constexpr std::string_view GET_VELMOR_CHIPS = "abs";
    static constexpr std::string_view VELMOR_START_GAME = "abt";
    static constexpr std::string_view VELMOR_LEADERBOARD = "abu";
    // With the codes of the groups above, the run from daa to daj has no gap, although it mixes
    // chat, pausing and administration.
    static constexpr std::string_view ADMIN_COMPLAINT_ANNOUNCE = "dac";
    static constexpr std::string_view ADMIN_GIFT = "dag";
    static constexpr std::string_view ADMIN_GIVE_VELMOR = "dah";
    static constexpr std::string_view ADMIN_UPDATE_ALL_TIME_TOPS = "dai";
    static constexpr std::string_view ADMIN_CHIP_TRANSFER = "daj";
    static constexpr std::string_view STORE_GET_ITEMS = "eac";
    static constexpr std::string_view GET_UNCLAIMED_REWARDS = "fab";
    static constexpr std::string_view TRACK_EVENT = "ttt";
    static constexpr std::string_view CONSUME_MOBILE_PURCHASE = "puc";
};

}  // namespace okey
