// The server's group check and the client's, over the same generated groups and hands (legal
// and not, with okeys and fake okeys) from a fixed seed: they must agree on every one. The
// server keeps a table's limits on top of the client's block tests (at most four tiles in a
// set, thirteen in a run), so the client's verdict is taken with those limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

#include "Rules.h"
#include "Tiles.h"
#include "game/GameUtils.h"
#include "game/GameVars.h"

namespace okey::devserver {
namespace {

std::string describe(std::span<const int> tiles, const Indicator& ind) {
    std::ostringstream out;
    out << "[indicator " << tileName(ind.id) << "]";
    for (int id : tiles) out << " " << id << ":" << (ind.isJoker(id) ? "okey" : tileName(id));
    return out.str();
}

// The client's block tests under the same indicator, with the table's limits.
bool clientPasses(std::span<const int> group) {
    std::vector<TileValue> others;
    int jokers = 0;
    for (const TileValue& t : GameUtils::sortedGroup(group)) {
        if (GameVars::isOkey(t.id)) ++jokers;
        else others.push_back(t);
    }
    const std::size_t n = group.size();
    return (n <= 4 && GameUtils::checkSameNumber(others, jokers)) ||
           (n <= 13 && GameUtils::checkSameSuits(others, jokers));
}

// Whether some split of the tiles into seven pairs passes the server's pair check.
bool serverFindsPairs(std::vector<int> tiles, const Indicator& ind, bool shown) {
    if (tiles.empty()) return true;
    const int first = tiles.front();
    for (std::size_t j = 1; j < tiles.size(); ++j) {
        const int pair[2] = {first, tiles[j]};
        if (!pairPasses(pair, ind, shown)) continue;
        std::vector<int> rest;
        for (std::size_t k = 1; k < tiles.size(); ++k)
            if (k != j) rest.push_back(tiles[k]);
        if (serverFindsPairs(rest, ind, shown)) return true;
    }
    return false;
}

// Groups and hands drawn from one set of tiles per hand, each id at most once.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    void newHand() {
        ind = Indicator::of(static_cast<int>(rng_.below(104)));
        free_.assign(TILE_COUNT, true);
        free_[static_cast<std::size_t>(ind.id)] = false;  // on the table
    }

    // A run or a set of `size` tiles (0: any), possibly broken, possibly with okeys and fake
    // okeys standing in; none when the tiles it needs are used up.
    std::optional<std::vector<int>> group(int size = 0) {
        std::vector<int> g;
        const bool run = size > 4 || rng_.below(2) == 0;
        if (run) {
            const int color = static_cast<int>(rng_.below(4));
            const int length = size ? size : 3 + static_cast<int>(rng_.below(rng_.below(4) == 0 ? 12 : 4));  // 3-14
            const int start = 1 + static_cast<int>(rng_.below(static_cast<std::uint64_t>(std::max(1, 16 - length))));
            for (int k = 0; k < length; ++k) {
                const int number = (start + k - 1) % 13 + 1;  // past 13 back to 1: a few run over
                if (!take(color * 13 + number - 1, g)) return std::nullopt;
            }
        } else {
            const int number = static_cast<int>(rng_.below(13));
            std::vector<int> colors = {0, 1, 2, 3};
            shuffle(colors);
            const int count = size ? size : 3 + static_cast<int>(rng_.below(2));
            for (int k = 0; k < count; ++k)
                if (!take(colors[static_cast<std::size_t>(k)] * 13 + number, g)) return std::nullopt;
        }
        mutate(g, size != 0);
        shuffle(g);
        return g;
    }

    // Fourteen tiles that come near seven pairs.
    std::vector<int> nearPairs() {
        std::vector<int> faces(52);
        std::iota(faces.begin(), faces.end(), 0);
        shuffle(faces);
        std::vector<int> out;
        for (int f : faces) {
            if (out.size() >= 14) break;
            if (free_[static_cast<std::size_t>(f)] && free_[static_cast<std::size_t>(f + 52)]) {
                for (int id : {f, f + 52}) use(id, out);
            }
        }
        // Okeys, fake okeys, the indicator's other copy or anything in place of some tiles.
        const std::size_t changes = rng_.below(4);
        for (std::size_t k = 0; k < changes; ++k) {
            const int pick = static_cast<int>(rng_.below(4));
            int id = -1;
            if (pick == 0) id = freeOf([&](int t) { return ind.isJoker(t); });
            else if (pick == 1) id = freeOf([](int t) { return isFakeOkey(t); });
            else if (pick == 2) id = freeOf([&](int t) { return ind.isIndicatorCopy(t); });
            else id = freeOf([](int) { return true; });
            if (id >= 0) replaceAt(out, rng_.below(out.size()), id);
        }
        return out;
    }

    int anyFree() {
        return freeOf([](int) { return true; });
    }
    std::uint64_t below(std::uint64_t n) { return rng_.below(n); }

    Indicator ind;

private:
    bool take(int face, std::vector<int>& g) {
        const int first = rng_.below(2) == 0 ? face : face + 52;
        for (int id : {first, first == face ? face + 52 : face}) {
            if (free_[static_cast<std::size_t>(id)]) {
                use(id, g);
                return true;
            }
        }
        return false;
    }
    void use(int id, std::vector<int>& g) {
        free_[static_cast<std::size_t>(id)] = false;
        g.push_back(id);
    }
    template <class Pred>
    int freeOf(Pred pred) {
        std::vector<int> ids;
        for (int id = 0; id < TILE_COUNT; ++id)
            if (free_[static_cast<std::size_t>(id)] && pred(id)) ids.push_back(id);
        if (ids.empty()) return -1;
        const int id = ids[rng_.below(ids.size())];
        free_[static_cast<std::size_t>(id)] = false;
        return id;
    }
    void replaceAt(std::vector<int>& g, std::size_t at, int id) {
        free_[static_cast<std::size_t>(g[at])] = true;
        g[at] = id;
    }
    void mutate(std::vector<int>& g, bool keepSize) {
        // The groups of a hand are changed less often, so that some hands still finish.
        const std::size_t changes = keepSize ? rng_.below(3) / 2 : rng_.below(4);
        for (std::size_t k = 0; k < changes && !g.empty(); ++k) {
            const std::size_t at = rng_.below(g.size());
            switch (rng_.below(keepSize ? 4 : 6)) {
                case 0:  // an okey stands in
                    if (const int id = freeOf([&](int t) { return ind.isJoker(t); }); id >= 0) replaceAt(g, at, id);
                    break;
                case 1: {  // a fake okey in place of the okey's face, or of any tile
                    const auto face = std::find_if(g.begin(), g.end(), [&](int t) { return t % 52 == ind.okeyFace; });
                    const std::size_t where = face != g.end() && rng_.below(3) ? face - g.begin() : at;
                    if (const int id = freeOf([](int t) { return isFakeOkey(t); }); id >= 0) replaceAt(g, where, id);
                    break;
                }
                case 2:  // any tile
                case 3:
                    if (const int id = anyFree(); id >= 0) replaceAt(g, at, id);
                    break;
                case 4:  // one more
                    if (const int id = anyFree(); id >= 0) g.push_back(id);
                    break;
                default:  // one less
                    free_[static_cast<std::size_t>(g[at])] = true;
                    g.erase(g.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
    }
    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[rng_.below(i)]);
    }

    SplitMix64 rng_;
    std::vector<bool> free_;
};

class RulesAgreementTest : public ::testing::Test {
protected:
    void TearDown() override { GameVars::reset(); }
    void disagree(const std::string& what) {
        if (faults.size() < 12) faults.push_back(what);
        ++disagreements;
    }
    std::vector<std::string> faults;
    int disagreements = 0;
};

TEST_F(RulesAgreementTest, SingleGroupsAndWholeHandsGetTheSameVerdict) {
    Generator gen(20270104);
    int groups = 0, passed = 0, hands = 0, handsPassed = 0;
    constexpr int HANDS = 4000;
    for (int h = 0; h < HANDS; ++h) {
        gen.newHand();
        GameVars::setGostergeId(gen.ind.id);
        // Single groups of any size.
        for (int k = 0; k < 3; ++k) {
            const auto g = gen.group();
            if (!g) continue;
            ++groups;
            const bool server = groupPasses(*g, gen.ind);
            passed += server;
            if (server != clientPasses(*g))
                disagree((server ? "server only: " : "client only: ") + describe(*g, gen.ind));
        }
        // A hand of four groups (3 + 3 + 4 + 4) and a finishing tile.
        gen.newHand();
        GameVars::setGostergeId(gen.ind.id);
        Groups hand;
        for (int size : {3, 3, 4, 4})
            if (auto g = gen.group(size)) hand.push_back(*g);
        if (hand.size() != 4) continue;
        const int thrown = gen.anyFree();
        std::vector<int> held{thrown};
        for (const auto& g : hand) held.insert(held.end(), g.begin(), g.end());
        ++hands;
        const bool server = checkFinish(held, thrown, hand, gen.ind, false).code == FINISH_OK;
        bool client = true;
        for (const auto& g : hand) client = client && clientPasses(g);
        handsPassed += server;
        if (server != client) {
            std::string what = server ? "hand, server only:" : "hand, client only:";
            for (const auto& g : hand) what += " {" + describe(g, gen.ind) + "}";
            disagree(what);
        }
    }
    EXPECT_EQ(disagreements, 0) << ::testing::PrintToString(faults);
    // Both verdicts are well represented, so the agreement means something.
    EXPECT_GT(passed, groups / 5);
    EXPECT_LT(passed, groups * 4 / 5);
    EXPECT_GT(handsPassed, 0);
    EXPECT_LT(handsPassed, hands);
    std::cout << "[ groups ] " << groups << " single groups (" << passed << " pass), " << hands << " hands ("
              << handsPassed << " finished)\n";
}

TEST_F(RulesAgreementTest, SevenPairsGetTheSameVerdict) {
    Generator gen(31);
    int hands = 0, passed = 0;
    for (int h = 0; h < 3000; ++h) {
        gen.newHand();
        const std::vector<int> tiles = gen.nearPairs();
        if (tiles.size() != 14) continue;
        const bool shown = gen.below(2) == 0;
        GameVars::setGostergeId(gen.ind.id);
        GameVars::gostergeShown = shown;
        ++hands;
        const auto clientPairs = GameUtils::groupsOfDouble(tiles);
        const bool server = serverFindsPairs(tiles, gen.ind, shown);
        passed += server;
        std::string what = describe(tiles, gen.ind) + (shown ? " (indicator shown)" : "");
        if (server != clientPairs.has_value()) disagree((server ? "server only: " : "client only: ") + what);
        if (!clientPairs) continue;
        // The pairs the client sends are accepted as they are.
        Groups sent;
        for (const auto& [x, y] : *clientPairs) sent.push_back({x, y});
        const int thrown = gen.anyFree();
        std::vector<int> held = tiles;
        held.push_back(thrown);
        const FinishVerdict v = checkFinish(held, thrown, sent, gen.ind, true, shown);
        if (v.code != FINISH_OK || !v.pairs) disagree("client's pairs refused: " + what);
    }
    EXPECT_EQ(disagreements, 0) << ::testing::PrintToString(faults);
    EXPECT_GT(passed, hands / 10);
    EXPECT_LT(passed, hands * 9 / 10);
    std::cout << "[ pairs  ] " << hands << " hands of fourteen (" << passed << " seven pairs)\n";
}

}  // namespace
}  // namespace okey::devserver
