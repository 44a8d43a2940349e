/*
 * Names the integer outcomes that replies can carry, grouped by operation. They are plain ints, so
 * the compiler accepts a constant from the wrong group: testing a sit reply for
 * JOIN_ROOM_NOT_ENOUGH_CHIPS (1002) would match SIT_USER_NOT_IN_GAME. Choose the group by the
 * reply's operation first, then the value inside it. A single switch over several groups stops
 * compiling as soon as two of its labels share a number.
 */
#pragma once
// The "result" values of the server's replies. A value means something only with the code of
// the reply that carries it: each operation numbers its own reasons from 1001.

namespace okey {

struct Results {
    // These two lie below the numbered reasons. FAIL gives no reason, and its number is also used
    // by RETURN_TO_ROOM_KICKED.
    static constexpr int SUCCESS = 0;
    static constexpr int FAIL = 1;

    // No other constant here uses 60, 98 or 99. The two muted values are separate, so a test for
    // 60 does not catch 98.
    static constexpr int AUTH_STATUS_MUTED = 60;
    static constexpr int AUTH_STATUS_MUTED_BUT_ACCEPTED = 98;
    static constexpr int AUTH_STATUS_BANNED = 99;

    static constexpr int BUY_ITEM_NOT_ENOUGH_CHIPS = 1001;
    static constexpr int BUY_ITEM_LIMITED_TIME_ENDED = 1002;
    static constexpr int BUY_ITEM_LIMITED_COUNT_FINISHED = 1003;

    // This group has no chips reason, so its numbers sit one lower than in the group above: 1002
    // is the finished count here but the ended time limit there. The two replies cannot share a
    // handler that tests bare numbers.
    static constexpr int BUY_ITEM_FRIEND_LIMITED_TIME_ENDED = 1001;
    static constexpr int BUY_ITEM_FRIEND_LIMITED_COUNT_FINISHED = 1002;

    // Not listed in numeric order: 1006 stands between 1002 and 1003. The values fill 1001 to 1007
    // without a gap, so 1008 is the first free one.
    static constexpr int JOIN_ROOM_ROOM_NOT_FOUND = 1001;
    static constexpr int JOIN_ROOM_NOT_ENOUGH_CHIPS = 1002;
    static constexpr int JOIN_ROOM_NOT_ENOUGH_VELMOR_CHIPS = 1006;
    static constexpr int JOIN_ROOM_MAX_USERS = 1003;
    static constexpr int JOIN_ROOM_NOT_VELMOR = 1004;
    static constexpr int JOIN_ROOM_BIG_FAIL = 1005;
    static constexpr int JOIN_ROOM_MIN_GAMES_PLAYED = 1007;

    // Similar names carry other numbers than in the room group: a room not found is 1001 there and
    // 1005 here, where 1001 is the game not found.
    static constexpr int JOIN_GAME_GAME_NOT_FOUND = 1001;
    static constexpr int JOIN_GAME_NOT_ENOUGH_CHIPS = 1002;
    static constexpr int JOIN_GAME_USER_NOT_VELMOR = 1003;
    static constexpr int JOIN_GAME_NOT_ENOUGH_VELMOR_CHIPS = 1004;
    static constexpr int JOIN_GAME_ROOM_NOT_FOUND = 1005;
    static constexpr int JOIN_GAME_FATAL_ERROR = 1006;
    static constexpr int JOIN_GAME_USER_BANNED_FOR_MULTIPLE_ROUNDS = 1007;
    static constexpr int JOIN_GAME_MIN_GAMES_FOR_ROUNDED = 1008;

    // Numbered from 1101, so no value here meets JOIN_GAME's 1001 to 1008 and one handler can test
    // both groups.
    static constexpr int JOIN_FRIEND_GAME_ROOM_NULL = 1101;
    static constexpr int JOIN_FRIEND_GAME_ROOM_MAX_USERS = 1102;
    static constexpr int JOIN_FRIEND_GAME_USER_NOT_VELMOR = 1103;
    static constexpr int JOIN_FRIEND_GAME_NOT_ENOUGH_CHIPS = 1104;
    static constexpr int JOIN_FRIEND_GAME_USER_ABOVE_ROOM_CHIPS = 1105;

    // Too few chips is 1001 here, but 1002 when joining a room or a game and 1004 when sitting
    // down.
    static constexpr int CREATE_GAME_NOT_ENOUGH_CHIPS = 1001;
    static constexpr int CREATE_GAME_MAX_GAMES_CREATED = 1002;
    static constexpr int CREATE_GAME_USER_BELOW_MIN_CHIPS = 1003;
    static constexpr int CREATE_GAME_BELOW_MIN_START_CHIPS = 1004;
    static constexpr int CREATE_GAME_ABOVE_MAX_START_CHIPS = 1005;
    static constexpr int CREATE_GAME_NOT_ENOUGH_VELMOR_CHIPS = 1006;
    static constexpr int CREATE_GAME_ROOM_NULL = 1007;
    static constexpr int CREATE_GAME_FIELD_NOT_FOUND = 1008;
    static constexpr int CREATE_GAME_IS_PEERED_NOT_FOUND = 1009;
    static constexpr int CREATE_GAME_IS_SECURE = 1010;
    static constexpr int CREATE_GAME_USER_ABOVE_MAX_CHIPS = 1011;
    static constexpr int CREATE_GAME_BELOW_RISKY_CHIPS = 1012;
    static constexpr int CREATE_GAME_NEGATIVE_RISK_AMOUNT = 1013;
    static constexpr int CREATE_GAME_MIN_GAMES_FOR_ROUNDED = 1014;
    static constexpr int CREATE_GAME_BANNED_FOR_MULTIPLE_ROUNDS = 1015;

    // KICKED equals FAIL, so a general test for FAIL placed before this group's own tests would
    // take a kick for a plain failure.
    static constexpr int RETURN_TO_ROOM_KICKED = 1;
    static constexpr int RETURN_TO_ROOM_KICKED_NO_CHIPS = 2;
    static constexpr int RETURN_TO_ROOM_FATAL_ERROR = 1001;

    static constexpr int SIT_USER_SEAT_FULL = 1001;
    static constexpr int SIT_USER_NOT_IN_GAME = 1002;
    static constexpr int SIT_GAME_IS_ACTIVE = 1003;
    static constexpr int SIT_NOT_ENOUGH_CHIPS = 1004;
    static constexpr int SIT_SAME_IP = 1005;
    static constexpr int SIT_BELOW_ROOM_MIN_CHIPS = 1006;
    static constexpr int SIT_RISKY_GAME_NOT_ENOUGH_CHIPS = 1007;
    static constexpr int SIT_ABOVE_ROOM_MAX_CHIPS = 1008;

    static constexpr int FRIEND_REQ_USER_CONN_NULL = 1001;

    static constexpr int SEND_GIFT_MISSING_FIELDS = 1001;

    static constexpr int START_GAME_USER_NOT_OWNER = 1001;
    static constexpr int START_GAME_NOT_ENOUGH_PLAYERS = 1002;
    static constexpr int START_GAME_FAKIR_FOUND = 1003;
    static constexpr int START_GAME_GAME_NULL = 1004;
    static constexpr int START_GAME_THREE_ENABLED_ERROR = 1005;

    // Taking, completing and throwing each start again at 1001. It means "not the current player"
    // for a take and a throw, but "already active" for a completion.
    static constexpr int GAME_TAKE_NOT_CURRENT_PLAYER = 1001;
    static constexpr int GAME_TAKE_TILE_NULL = 1002;
    static constexpr int GAME_TAKE_USER_NULL = 1003;

    static constexpr int GAME_COMPLETE_ALREADY_ACTIVE = 1001;
    static constexpr int GAME_COMPLETE_HAND_NOT_FINISHED = 1002;
    static constexpr int GAME_COMPLETE_CHECK_FAILED = 1003;

    static constexpr int GAME_THROW_NOT_CURRENT_PLAYER = 1001;
    static constexpr int GAME_THROW_GAME_INACTIVE = 1002;
    static constexpr int GAME_THROW_TILE_NOT_FOUND = 1003;
    static constexpr int GAME_THROW_IDLE_THROW = 1004;

    static constexpr int BUY_GIFT_PRODUCT_FIELDS_MISSING = 1001;
    static constexpr int BUY_GIFT_PRODUCT_INSERT_FAILED = 1002;

    static constexpr int CLAIM_SCRATCHER_FAIL = 1001;
    static constexpr int CLAIM_SCRATCHER_NOT_FOUND = 1002;
    static constexpr int CLAIM_SCRATCHER_FIELDS_NOT_SENT = 1003;

    static constexpr int SCRATCH_REDIS_EXCEPTION = 1001;
    static constexpr int SCRATCH_DATE_NULL = 1002;
    static constexpr int SCRATCH_ALREADY_DONE = 1003;
    static constexpr int SCRATCH_SCRATCHER_NULL = 1004;
    static constexpr int SCRATCH_ADD_REWARD_FAILED = 1005;

    static constexpr int RETRY_CONNECT_AUTH_FAILURE = 1001;
    static constexpr int RETRY_CONNECT_USER_TIMED_OUT = 1002;
    static constexpr int RETRY_CONNECT_USER_BANNED = 1003;
    static constexpr int RETRY_CONNECT_USER_NOT_FOUND = 1004;
    static constexpr int RETRY_CONNECT_MULTIPLE_CONNECTION = 1005;

    // The negative values in this struct. A range test such as result >= 1001 misses them, so
    // compare with the constants themselves.
    static constexpr int ADD_TO_BLACKLIST_ADDING_SELF = -1001;
    static constexpr int ADD_TO_BLACKLIST_ADD_ERROR = -1002;

    static constexpr int CLAIM_LUCKY_BONUS_ALREADY_CLAIMED = 1001;

    static constexpr int PLAYER_INVITE_REWARD_ALREADY_CLAIMED = 1001;
    static constexpr int PLAYER_INVITE_REWARD_COULDNT_UPDATE_CHIP = 1002;
    static constexpr int PLAYER_INVITE_REWARD_GET_CLAIMED_ERROR = 1003;
    static constexpr int PLAYER_INVITE_REWARD_NOT_FOUND = 1004;

    // The first four match PLAYER_INVITE_REWARD number for number. 1005 is not used here;
    // CLAIM_ERROR is 1006.
    static constexpr int SHARE_REWARD_ALREADY_CLAIMED = 1001;
    static constexpr int SHARE_REWARD_COULDNT_UPDATE_CHIP = 1002;
    static constexpr int SHARE_REWARD_GET_CLAIMED_ERROR = 1003;
    static constexpr int SHARE_REWARD_NOT_FOUND = 1004;
    static constexpr int SHARE_REWARD_CLAIM_ERROR = 1006;

    // MAX_CLAIM_REACHED takes 1002, which pushes the later reasons one above those of the two
    // reward groups before it: COULDNT_UPDATE_CHIP is 1003 here and 1002 there.
    static constexpr int CLAIM_MYSTERY_CHIP_ALREADY_CLAIMED = 1001;
    static constexpr int CLAIM_MYSTERY_CHIP_MAX_CLAIM_REACHED = 1002;
    static constexpr int CLAIM_MYSTERY_CHIP_COULDNT_UPDATE_CHIP = 1003;
    static constexpr int CLAIM_MYSTERY_CHIP_GET_CLAIMED_ERROR = 1004;
    static constexpr int CLAIM_MYSTERY_CHIP_NOT_FOUND = 1005;

    static constexpr int GET_ROOM_PLAYERS_ROOM_NULL = 1001;

    static constexpr int INVITE_TO_GAME_UID_NULL = 1001;
    static constexpr int INVITE_TO_GAME_PLAYER_NOT_FOUND = 1002;

    static constexpr int REGISTER_PROFILE_INSERT_FAILED = 1001;
    static constexpr int REGISTER_PROFILE_NO_KEYS = 1002;
    static constexpr int REGISTER_PROFILE_STATS_FAILED = 1003;
    static constexpr int REGISTER_PROFILE_INVENTORY_FAILED = 1004;
};

}  // namespace okey
