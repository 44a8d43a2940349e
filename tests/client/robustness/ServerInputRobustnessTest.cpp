// Hostile server input through the app's own context: every routed code, in every table state,
// with each field removed, nulled, retyped or pushed out of range, with its frame cut short or
// broken, and with seeded random values. Nothing may throw or crash (the sanitizers watch), the
// connection stays up, the frame after each bad one still gets through, and the table keeps its
// own rules after every one.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../app/AppFixture.h"
#include "support/DealingTableView.h"
#include "constants/PlayerState.h"
#include "events/ServerResponse.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/MessageController.h"
#include "net/ConnectionManager.h"
#include "net/JsonRead.h"
#include "support/NetFixture.h"
#include "support/RecordingSocket.h"

using namespace std::string_literals;

namespace okey {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* ME = "100";

Json seated(const std::string& uid, int pos, const std::string& name) {
    return {{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 5000}, {"status", 0}, {"double", false}};
}

Json players() { return Json::array({seated(ME, 0, "Ayşe K."), seated("7", 1, "Ali V.")}); }

std::vector<int> hand(int size) {
    std::vector<int> ids;
    for (int i = 0; i < size; ++i) ids.push_back(i * 7 % 106);
    return ids;
}

// A join reply: me at seat 0 (or watching), owner at 0, two players.
Json joinReply(int myPos, bool active) {
    return {{"result", 0},          {"gameId", 5001},
            {"gameCost", 100},      {"riskAmount", 0},
            {"ownerPos", 0},        {"pos", myPos},
            {"players", players()}, {"spectators", Json::array({seated("9", -1, "Can")})},
            {"isQuick", false},     {"isPeered", false},
            {"isSecure", false},    {"turnCount", 2},
            {"currentTurn", 0},     {"isGostergeli", true},
            {"gameActive", active}, {"gosterge", 20},
            {"pileCount", 48},      {"roomId", 3}};
}

Json dealPush(int starter, int tiles) {
    return {{"starterPos", starter}, {"gosterge", 20},   {"deck", hand(tiles)},
            {"turnCount", 2},        {"currentTurn", 0}, {"uGameId", "g-1"}};
}

Json authReply() {
    return {{"result", 0},
            {"status", {{"chips", 12500}, {"status", 0}}},
            {"settings", 15},
            {"cityId", 34},
            {"levels", Json::array({{{"id", 1}, {"xpRequired", 0}}, {{"id", 2}, {"xpRequired", 100}}})},
            {"xp", 150},
            {"daily", {{"friendCount", 2}, {"day", 2}, {"costs", {100, 200, 300, 400, 500}}, {"perFriend", 50}}},
            {"gifts", Json::array({{{"id", 3}, {"name", "Çay"}, {"cost", 100}}})},
            {"blacklist", Json::array({{{"blacklistedUid", "5"}, {"blacklistedName", "Efe"}, {"id", 1}}})},
            {"lucky", 100},
            {"luckyInt", 60},
            {"luckyRew", 500},
            {"luckyFrRew", 50},
            {"lv", {{"1", "1.0.0"}, {"2", "1.0.0"}}},
            {"rating", -1},
            {"rooms", Json::array({{{"id", 3}, {"users", 10}, {"isVelmor", false}}})},
            {"userCount", 100},
            {"roster",
             {{"online", Json::array({{{"uid", "7"}, {"name", "Ali"}, {"status", 1}}})},
              {"offline", Json::array({{{"uid", "8"}, {"name", "Efe"}, {"lastSeen", "dün"}}})}}}};
}

// What each code's handler reads, filled as a well-formed message; a code without an entry gets
// a bare successful result. The "k" is added when sent.
std::vector<Json> basesOf(std::string_view code) {
    const Json friendRecord = {{"uid", "7"}, {"name", "Ali"}, {"chips", 900}, {"fType", 1}};
    if (code == "aaa" || code == "aai")
        return {authReply(), {{"result", 99}, {"till", "2027-01-02 10:30:00"}, {"status", {{"status", 80}}}}};
    if (code == "aab") return {{{"result", 1003}, {"roomCost", 1000}}};
    if (code == "aac" || code == "aad") return {joinReply(0, true), joinReply(-1, false)};
    if (code == "aae")
        return {
            {{"result", 0},
             {"gameId", 5002},
             {"gameCost", 100},
             {"riskAmount", 0},
             {"isQuick", true},
             {"turnCount", 1},
             {"currentTurn", 0},
             {"isGostergeli", false},
             {"roomId", 3},
             {"self", {{"played", 5}, {"friendCount", 1}, {"maxChips", 9000}, {"maxChipsWon", 100}, {"cityId", 34}}}}};
    if (code == "aaf")
        return {{{"gameList", Json::array({{{"gameId", 1}, {"players", players()}}})},
                 {"waitingCount", 3},
                 {"playingCount", 4}}};
    if (code == "aag") return {{{"result", 2}}};
    if (code == "aak") return {{{"chips", 13000}}};
    if (code == "aam")
        return {{{"result", 0}, {"pos", 2}, {"owner", false}, {"me", seated(ME, 2, "Ayşe K.")}, {"roomId", 3}}};
    if (code == "aar")
        return {{{"result", 0},
                 {"giftId", 3},
                 {"uid", "7"},
                 {"senderName", "Ayşe"},
                 {"receiverName", "Ali"},
                 {"giftName", "Çay"}}};
    if (code == "aas") return {{{"result", 0}, {"user", friendRecord}}};
    if (code == "abk") return {{{"uid", "7"}, {"name", "Ali"}}, {{"result", 0}}};
    if (code == "abl" || code == "abm") return {friendRecord};
    if (code == "aea") return {{{"result", 0}, {"s", 7}}};
    if (code == "baa") return {{{"result", 0}, {"from", 1}, {"token", 17}, {"pileCount", 47}}};
    if (code == "bab") return {{{"result", 0}, {"token", 17}, {"pileCount", 46}, {"nextPos", 0}}};
    if (code == "bac")
        return {{{"result", 0}, {"text", "selam"}, {"senderPos", 1}, {"senderName", "Ali"}, {"senderUid", "7"}}};
    if (code == "bad") return {{{"result", 0}, {"pos", 1}}};
    if (code == "bae")
        return {{{"result", 0},
                 {"hand", Json::array({{1, 2, 3}, {40, 41, 42, 43}})},
                 {"double", false},
                 {"playerCount", 2},
                 {"winnerChips", 500}},
                {{"result", 2}}};
    if (code == "bag") return {{{"result", 0}, {"pos", 1}, {"rewardGiven", true}, {"reward", 100}}};
    if (code == "caa") return {{{"player", seated("9", -1, "Can")}}};
    if (code == "cab") return {{{"pos", 1}, {"ownerUid", ME}, {"uid", "9"}}};
    if (code == "cac") return {dealPush(0, 15)};
    if (code == "cad") return {{{"player", seated("9", 2, "Can")}}};
    if (code == "cae") return {{{"from", 1}, {"ownerUid", ME}}};
    if (code == "caf")
        return {{{"giftId", 3},
                 {"senderUid", "7"},
                 {"receiverUid", ME},
                 {"senderName", "Ali"},
                 {"receiverName", "Ayşe"},
                 {"giftName", "Çay"}}};
    if (code == "cag") return {{{"uid", "7"}, {"status", 1}, {"roomId", 3}, {"chips", 500}}};
    if (code == "raa")
        return {{{"result", 0},
                 {"inGame", true},
                 {"gameId", 5001},
                 {"uGameId", "g-2"},
                 {"players", players()},
                 {"spectators", Json::array()},
                 {"ownerPos", 0},
                 {"myPos", 0},
                 {"active", true},
                 {"myHand", hand(14)},
                 {"isDouble", false},
                 {"pileCount", 40},
                 {"currentTurn", 0},
                 {"timeLeft", 10},
                 {"ground", Json::array({{5, 6}, {7}})},
                 {"gosterge", 20},
                 {"roomId", 3},
                 {"chips", 12000}}};
    if (code == "oac") return {{{"result", 0}, {"r", 4}}};
    if (code == "pua") return {{{"result", 0}, {"oId", "o-1"}, {"pId", "com.tolvane.kestrova.chip.and.1"}}};
    if (code == "pue") return {{{"result", 0}, {"transId", "t-1"}}};
    return {{{"result", 0}}};
}

// What a field is set to instead of its value: null, every other JSON type, and for a number
// the out-of-range seats, tile ids, piles and indexes and the extremes of the number types.
std::vector<Json> oddValuesFor(const Json& original) {
    static const std::string longText = [] {
        std::string t;
        for (int i = 0; i < 1500; ++i) t += "ş";
        return t;
    }();
    std::vector<Json> out = {nullptr};
    out.push_back(original.is_string() ? Json(longText) : Json("x"));
    if (!original.is_number()) out.push_back(7);
    if (!original.is_boolean()) out.push_back(true);
    if (!original.is_array()) out.push_back(Json::array({1, "a", nullptr}));
    if (!original.is_object()) out.push_back(Json::object());
    if (original.is_array()) out.push_back(Json::array());
    if (original.is_number())
        out.insert(out.end(),
                   {Json(-1), Json(4), Json(106), Json(1000000000), Json(0.5), Json(1e300),
                    Json(std::numeric_limits<std::int64_t>::min()), Json(std::numeric_limits<std::uint64_t>::max())});
    return out;
}

// Every value inside msg below its top (the "k" stays), by JSON pointer, to depth 3.
void pathsOf(const Json& v, const Json::json_pointer& at, int depth, std::vector<Json::json_pointer>& out) {
    if (depth > 3) return;
    if (v.is_object()) {
        for (const auto& [key, child] : v.items()) {
            if (depth == 0 && key == "k") continue;
            out.push_back(at / key);
            pathsOf(child, at / key, depth + 1, out);
        }
    } else if (v.is_array()) {
        // The elements of a list are alike: the first stands for all.
        if (!v.empty()) {
            out.push_back(at / 0);
            pathsOf(v[0], at / 0, depth + 1, out);
        }
    }
}

void erase(Json& msg, const Json::json_pointer& p) {
    Json& parent = msg.at(p.parent_pointer());
    const std::string& last = p.back();
    if (parent.is_object()) parent.erase(last);
    else parent.erase(static_cast<std::size_t>(std::stoul(last)));
}

// Deterministic on every standard library: only the engine's raw output is used.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t below(std::uint32_t n) { return engine_() % n; }
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[below(static_cast<std::uint32_t>(from.size()))];
    }

    Json value(const std::vector<std::string>& keys, int depth = 0) {
        switch (below(depth < 2 ? 10 : 8)) {
            case 0: return nullptr;
            case 1: return below(2) == 0;
            case 2: return static_cast<int>(below(115)) - 5;  // seats, tile ids, piles and their edges
            case 3: return static_cast<std::int64_t>(engine_()) * (below(2) ? 1 : -1) * (1ll << below(32));
            case 4: {
                static const std::vector<double> odd = {1e308,  -1e308,  4.9e-324, 2147483648.0, -2147483649.0,
                                                        9.3e18, -9.3e18, 3.5,      -0.5,         1.7e12};
                return pick(odd);
            }
            case 5: {
                static const std::vector<std::string> pieces = {
                    "a", "7", "ğ", "İ", "€", "😀", " ", "\n", "\"", "\\", std::string(1, '\0'), "-", "1e9", ".", "null"};
                std::string s;
                const auto n = below(8) == 0 ? 300 + below(300) : below(12);
                for (std::uint32_t i = 0; i < n; ++i) s += pick(pieces);
                return s;
            }
            case 6: return pick(keys);
            case 7: return below(4) == 0 ? Json::array() : Json::object();
            case 8: {
                Json a = Json::array();
                for (auto n = below(5); n > 0; --n) a.push_back(value(keys, depth + 1));
                return a;
            }
            default: {
                Json o = Json::object();
                for (auto n = below(5); n > 0; --n) o[pick(keys)] = value(keys, depth + 1);
                return o;
            }
        }
    }

    // One to three edits of a well-formed message: a value replaced, a field dropped, a field
    // (of any handler) added.
    Json mutate(Json msg, const std::vector<std::string>& keys) {
        for (auto edits = 1 + below(3); edits > 0; --edits) {
            std::vector<Json::json_pointer> paths;
            pathsOf(msg, Json::json_pointer(), 0, paths);
            const auto what = below(3);
            if (what == 2 || paths.empty()) {
                msg[pick(keys)] = value(keys);
                continue;
            }
            const auto& p = pick(paths);
            if (what == 0) msg[p] = value(keys);
            else erase(msg, p);
        }
        return msg;
    }

private:
    std::mt19937 engine_;
};

// Where the model stands when a message arrives; the state is entered again before a message
// whenever the one before moved it, so a message that ends the hand does not leave the rest to
// an empty table.
enum class State { Empty, SignedIn, AtTable, Watching, HandMyTake, HandMyThrow };

class ServerInputRobustness : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        auto raw = std::make_unique<testsupport::RecordingSocket>();
        socket_ = raw.get();
        pending_ = std::move(raw);
        cm().setSocketFactory(
            [this]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(pending_); });
        cm().connect();
        socket_->acceptConnection();

        // The table screen's part, as the table view registers it when it opens.
        GameLayers::game = view_;
        GameLayers::istaka = std::make_shared<Istaka>(1);
        h.stage().addChild(GameLayers::istaka);
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(GameLayers::dragLayer);

        // A code is read by someone when the router acts on it itself or a command (or any
        // listener) takes its type; the others are only routed, and get the short family.
        for (auto code : MessageController::codes()) {
            const auto route = MessageController::routeOf(code);
            codes_.emplace_back(code);
            if (route.kind != MessageController::Kind::Response || bus().listenerCount(route.type) > 0)
                handled_.emplace(code);
        }
        // A few with no route, and no code at all.
        for (const char* code : {"baf", "xxx", "pub", "zzz", "AAA"}) codes_.emplace_back(code);
        // The frame sent after each hostile one; listened to only now, so its code counts as unread.
        listeners_ += bus().listenAs<ServerResponse>(std::string(ServerResponse::STREAK), [this](ServerResponse& r) {
            lastSentinel_ = json::integer(r.message, "seq", -1);
        });
        std::set<std::string> keys;
        for (const auto& code : codes_)
            for (const Json& base : basesOf(code)) {
                std::vector<Json::json_pointer> paths;
                pathsOf(base, Json::json_pointer(), 0, paths);
                for (const auto& p : paths)
                    if (!p.back().empty() && !std::isdigit(static_cast<unsigned char>(p.back()[0])))
                        keys.insert(p.back());
            }
        keys_.assign(keys.begin(), keys.end());
    }

    void TearDown() override {
        listeners_.clear();
        AppFixture::TearDown();
    }

    platform::mvc::Injector& injector() { return root->context()->injector(); }
    ConnectionManager& cm() { return injector().get<ConnectionManager>(); }
    GameManager& game() { return injector().get<GameManager>(); }

    static std::string frame(std::string_view code, Json msg) {
        msg["k"] = code;
        return msg.dump(-1, ' ', false, Json::error_handler_t::replace) + '\0';
    }
    void send(std::string_view code, const Json& msg) { socket_->arrive(frame(code, msg)); }

    // What tells one state from another; a state is entered again only when this moved.
    std::vector<std::int64_t> where() {
        auto& g = game();
        return {g.myPosition(),
                g.ownerPosition(),
                g.gameActive(),
                g.numPlayers(),
                static_cast<std::int64_t>(g.watchers().size()),
                g.currentPlayerPos(),
                static_cast<std::int64_t>(GameVars::playerState),
                GameLayers::istaka->numberOfTiles(),
                cm().authorized()};
    }

    void enter(State s) {
        if (s == State::Empty || (entered_ && where() == *entered_)) return;
        enterAgain(s);
        entered_ = where();
    }

    void enterAgain(State s) {
        if (!signedIn_) {
            UserInfo::fbId = ME;
            UserInfo::userName = "Ayşe K.";
            send("aaa", authReply());
            signedIn_ = true;
        }
        switch (s) {
            case State::AtTable: send("aac", joinReply(0, false)); break;
            case State::Watching: send("aac", joinReply(-1, true)); break;
            case State::HandMyTake:
                // Seat 1 starts with 15 tiles and throws to me: my turn to take.
                send("aac", joinReply(0, false));
                send("cac", dealPush(1, 14));
                send("bab", {{"result", 0}, {"token", 33}, {"pileCount", 48}, {"nextPos", 0}});
                break;
            case State::HandMyThrow:
                send("aac", joinReply(0, false));
                send("cac", dealPush(0, 15));
                break;
            default: break;
        }
    }

    // The state as entered, so a broken set-up does not pass for a test of it.
    void expectEntered(State s) {
        enter(s);
        switch (s) {
            case State::SignedIn: EXPECT_TRUE(cm().authorized()); break;
            case State::AtTable:
                EXPECT_EQ(game().myPosition(), 0);
                EXPECT_FALSE(game().gameActive());
                break;
            case State::Watching:
                EXPECT_TRUE(game().isSpectating());
                EXPECT_TRUE(game().gameActive());
                break;
            case State::HandMyTake:
                EXPECT_EQ(GameVars::playerState, PlayerState::CAN_TAKE);
                EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 14);
                break;
            case State::HandMyThrow:
                EXPECT_EQ(GameVars::playerState, PlayerState::CAN_THROW);
                EXPECT_EQ(GameLayers::istaka->numberOfTiles(), 15);
                break;
            default: break;
        }
    }

    // One hostile arrival, then a well-formed frame in the same read that must still come through.
    // expectTrace: a part of the line the drop must leave, where the drop is the framing's.
    void hostile(State s, const std::string& bytes, const std::string& what, bool fresh = true,
                 const std::string& expectTrace = {}) {
        if (HasFailure()) return;  // the first fault tells; the rest would bury it
        if (fresh) enter(s);
        const std::int64_t seq = ++sentinel_;
        // At a table, a well-formed push that walks the seated records follows: what a bad message
        // left in the model is read before the state is entered again.
        const bool atTable = s != State::Empty && s != State::SignedIn;
        const std::string probe = atTable ? frame("bad", {{"result", 0}, {"pos", 1}}) : "";
        const std::string next = probe + frame("bah", {{"seq", seq}});
        log_.lines.clear();
        EXPECT_NO_THROW(socket_->arrive(bytes + next)) << what;
        EXPECT_EQ(lastSentinel_, seq) << "the frame after " << what << " was lost";
        EXPECT_TRUE(cm().isConnectedToServer()) << what;
        if (!expectTrace.empty()) {
            EXPECT_TRUE(log_.contains(expectTrace)) << what << " left no trace";
        }
        expectTableHolds(what);
    }

    // The table's own rules, whatever arrived: at most four seated, one record per seat, one
    // record per player (seated or watching), and no count below zero.
    void expectTableHolds(const std::string& what) {
        auto& g = game();
        EXPECT_LE(g.numPlayers(), 4) << what;
        EXPECT_EQ(static_cast<std::size_t>(g.numPlayers()), g.seats().order().size()) << what;
        std::set<int> seats;
        std::set<std::string> uids;
        for (const int seat : g.seats().order()) {
            const TablePlayer* p = g.seatedAt(seat);
            ASSERT_NE(p, nullptr) << what << ": seat " << seat << " listed but empty";
            EXPECT_EQ(p->pos, seat) << what << ": a seated record names another seat";
            EXPECT_TRUE(seats.insert(seat).second) << what << ": seat " << seat << " listed twice";
            EXPECT_TRUE(uids.insert(p->uid).second) << what << ": a player seated twice";
        }
        for (const TablePlayer& s : g.watchers()) {
            EXPECT_EQ(s.pos, -1) << what << ": a watcher with a seat";
            EXPECT_TRUE(uids.insert(s.uid).second) << what << ": a player listed twice";
        }
        EXPECT_GE(GameVars::pileCount, 0) << what;
        EXPECT_GE(g.turnCount(), 0) << what;
        EXPECT_GE(g.currentTurn(), 0) << what;
    }

    // Each field of each message removed and set to every odd value for its kind.
    void breakEveryField(State s) {
        expectEntered(s);
        for (const auto& code : codes_) {
            if (!handled_.contains(code)) continue;
            for (const Json& base : basesOf(code)) {
                const std::string about = "code \"" + code + "\" ";
                std::vector<Json::json_pointer> paths;
                pathsOf(base, Json::json_pointer(), 0, paths);
                for (const auto& p : paths) {
                    Json gone = base;
                    erase(gone, p);
                    hostile(s, frame(code, gone), about + "without " + p.to_string());
                    for (const Json& v : oddValuesFor(base.at(p))) {
                        Json changed = base;
                        changed[p] = v;
                        hostile(s, frame(code, changed), about + p.to_string() + " = " + v.dump().substr(0, 40));
                    }
                }
            }
        }
    }

    // Each message whole, emptied, wrapped, cut short, with a broken character, and changed at
    // random (now and then split over two reads).
    void noise(State s) {
        expectEntered(s);
        Random random(20261226u + static_cast<std::uint32_t>(s));
        // (bytes, split point or 0, what) in a seeded order, so a bad message is followed by
        // others than its own code's.
        struct Arrival {
            std::string bytes;
            std::size_t split;
            std::string what;
            std::string trace = {};
        };
        const std::string unreadable = "Cannot read message: ";
        std::vector<Arrival> arrivals;
        for (const auto& code : codes_) {
            const bool handled = handled_.contains(code);
            for (const Json& base : basesOf(code)) {
                const std::string about = "code \"" + code + "\" ";
                const std::string whole = frame(code, base);
                arrivals.push_back({whole, 0, about + "as it should be"});
                Json nulled = base;
                for (auto& [key, v] : nulled.items()) v = nullptr;
                arrivals.push_back({frame(code, nulled), 0, about + "with every field null"});
                if (handled) {
                    Json listed = base;
                    listed["k"] = code;
                    arrivals.push_back({Json::array({listed}).dump() + '\0', 0, about + "inside an array"});
                    for (std::size_t cut : {whole.size() / 2, whole.size() - 2})
                        arrivals.push_back(
                            {whole.substr(0, cut) + '\0', 0, about + "cut at " + std::to_string(cut), unreadable});
                    if (const auto quote = whole.find("\":\""); quote != std::string::npos)
                        arrivals.push_back({whole.substr(0, quote + 3) + "\xC3\x28" + whole.substr(quote + 3), 0,
                                            about + "bad UTF-8", unreadable});
                }
                for (int i = 0; i < (handled ? kRandomPerBase : 1); ++i) {
                    const Json msg = random.mutate(base, keys_);
                    std::string bytes = frame(code, msg);
                    // Now and then split over two reads.
                    const std::size_t split =
                        random.below(4) == 0 ? random.below(static_cast<std::uint32_t>(bytes.size())) : 0;
                    arrivals.push_back({std::move(bytes), split, about + msg.dump().substr(0, 200)});
                }
            }
        }
        for (std::size_t i = arrivals.size(); i > 1; --i)
            std::swap(arrivals[i - 1], arrivals[random.below(static_cast<std::uint32_t>(i))]);
        for (const auto& a : arrivals) {
            if (a.split == 0) {
                hostile(s, a.bytes, a.what, true, a.trace);
                continue;
            }
            enter(s);
            EXPECT_NO_THROW(socket_->arrive(a.bytes.substr(0, a.split))) << a.what;
            hostile(s, a.bytes.substr(a.split), a.what, false);
        }
    }

    static constexpr int kRandomPerBase = 6;

    testsupport::RecordingSocket* socket_ = nullptr;
    std::unique_ptr<testsupport::RecordingSocket> pending_;
    std::shared_ptr<testing::DealingTableView> view_ = std::make_shared<testing::DealingTableView>();
    std::vector<std::string> codes_;
    std::set<std::string> handled_;
    std::vector<std::string> keys_;
    std::int64_t sentinel_ = 0;
    std::int64_t lastSentinel_ = -1;
    bool signedIn_ = false;
    std::optional<std::vector<std::int64_t>> entered_;
    platform::core::ConnectionBag listeners_;
    testsupport::LogCapture log_;  // keeps the run quiet
};

// Away from a table the join, create and sign-in replies do their whole work; in a hand, the
// table's.
TEST_F(ServerInputRobustness, EveryFieldBrokenAwayFromATable) { breakEveryField(State::SignedIn); }
TEST_F(ServerInputRobustness, EveryFieldBrokenInAHand) { breakEveryField(State::HandMyTake); }

// A frame of nothing but brackets, as a field and as the whole message.
TEST_F(ServerInputRobustness, DeepNestingInAHand) {
    expectEntered(State::HandMyTake);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& code : codes_) {
        const std::string frameOf = "{\"k\":\"" + code + "\",\"result\":0,\"pos\":" + deep + "}" + '\0';
        hostile(State::HandMyTake, frameOf, code + " deep", true, "nested deeper");
        hostile(State::HandMyTake, deep + '\0', "deep alone", true, "nested deeper");
    }
}

TEST_F(ServerInputRobustness, NoiseBeforeSignIn) { noise(State::Empty); }
TEST_F(ServerInputRobustness, NoiseSignedIn) { noise(State::SignedIn); }
TEST_F(ServerInputRobustness, NoiseAtATableBetweenHands) { noise(State::AtTable); }
TEST_F(ServerInputRobustness, NoiseWatchingAHand) { noise(State::Watching); }
TEST_F(ServerInputRobustness, NoiseInAHandOnMyTake) { noise(State::HandMyTake); }
TEST_F(ServerInputRobustness, NoiseInAHandOnMyThrow) { noise(State::HandMyThrow); }

// Lists far longer than any table holds, and the same push over and over without the state
// being entered again: the rack, the seats and the piles must stay in their bounds.
TEST_F(ServerInputRobustness, LongListsAndRepeatedPushes) {
    Json ids = Json::array();
    for (int i = 0; i < 300; ++i) ids.push_back(i % 106);
    Json groups = Json::array();
    for (int i = 0; i < 60; ++i) groups.push_back(ids);
    for (State s : {State::HandMyTake, State::HandMyThrow, State::Watching, State::AtTable}) {
        entered_.reset();
        enter(s);
        Json deal = dealPush(0, 15);
        deal["deck"] = ids;
        hostile(s, frame("cac", deal), "long deck");
        Json r = basesOf("raa")[0];
        r["myHand"] = ids;
        hostile(s, frame("raa", r), "long hand");
        r["ground"] = groups;
        hostile(s, frame("raa", r), "long ground");
        Json end = basesOf("bae")[0];
        end["hand"] = groups;
        hostile(s, frame("bae", end), "long end");
        Json j = joinReply(0, true);
        Json many = Json::array();
        for (int i = 0; i < 300; ++i) many.push_back(seated(std::to_string(i), i % 4, "P"));
        j["players"] = many;
        j["spectators"] = many;
        hostile(s, frame("aac", j), "many players");
        for (int i = 0; i < 40; ++i) {
            hostile(s, frame("baa", {{"result", 0}, {"from", i % 2}, {"token", i}}), "takes", false);
            hostile(s, frame("cad", {{"player", seated("9", i % 4, "Can")}}), "sits", false);
            hostile(s, frame("bab", {{"result", 1004}, {"token", i}, {"nextPos", i % 4}}), "throws", false);
        }
    }
}

// Records that contradict the table or each other: within one list the first word on a seat and
// on a player holds and the rest is left out; a later push replaces what it contradicts; and the
// next deal counts the tiles from the players really seated.
TEST_F(ServerInputRobustness, ContradictingRecordsLeaveTheTableWhole) {
    Json many = Json::array();
    for (int i = 0; i < 300; ++i) many.push_back(seated(std::to_string(i), i % 4, "P"));
    Json sameSeat = players();
    sameSeat.push_back(seated("8", 1, "Efe"));
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Json>> messages;  // after a join with me at 0 and "7" at 1
        int seated;
        std::size_t watching;
    };
    auto joinWith = [](Json list) {
        Json j = joinReply(0, false);
        j["players"] = std::move(list);
        return j;
    };
    const std::vector<Case> cases = {
        {"300 seated records", {{"aac", joinWith(many)}}, 4, 1},
        {"two records on one seat", {{"aac", joinWith(sameSeat)}}, 2, 1},
        // The server says who sits now: the watcher takes the seat in place of the record kept there.
        {"a sit onto a taken seat", {{"cad", {{"player", seated("9", 1, "Can")}}}}, 2, 0},
        {"the same player sitting twice",
         {{"cad", {{"player", seated("9", 2, "Can")}}}, {"cad", {{"player", seated("9", 3, "Can")}}}},
         3,
         0},
        {"a seated player sitting again", {{"cad", {{"player", seated("7", 2, "Ali V.")}}}}, 2, 1},
        // Watching now: the seat kept for them is given up.
        {"a seated player coming to watch", {{"caa", {{"player", seated("7", -1, "Ali V.")}}}}, 1, 2},
        {"a spectator twice in the list",
         {{"aac",
           [&] {
               Json j = joinReply(0, false);
               j["spectators"].push_back(seated("9", -1, "Can"));
               return j;
           }()}},
         2,
         1},
    };
    for (const auto& tc : cases) {
        entered_.reset();
        enter(State::AtTable);
        for (const auto& [code, msg] : tc.messages) hostile(State::AtTable, frame(code, msg), tc.what, false);
        EXPECT_EQ(game().numPlayers(), tc.seated) << tc.what;
        EXPECT_EQ(game().watchers().size(), tc.watching) << tc.what;
        hostile(State::AtTable, frame("cac", dealPush(0, 15)), std::string(tc.what) + ", then a deal", false);
        EXPECT_EQ(GameVars::pileCount, GameVars::pileCountAtDeal(tc.seated)) << tc.what;
    }
}

}  // namespace
}  // namespace okey
