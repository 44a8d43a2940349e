// The rack's arrangements, its repair and the finish check over a fixed set of random hands.
// "per_hand" is the time per hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "game/GameUtils.h"
#include "game/GameVars.h"
#include "game/RackArranger.h"
#include "game/RackGrid.h"

namespace {

using namespace okey;

// One prepared case: the dealt ids, the indicator they were arranged under, and two racks that
// serve as input to the timed code.
struct Hand {
    std::vector<int> ids;
    int indicator;
    RackGrid arranged;   // after "Seri Diz"
    RackGrid disturbed;  // arranged, two tiles lost and one stranger added
};

// Filled on the first call for a size and reused after, so the returned reference stays valid. Any
// size other than 14 shares the second list. The fixed seeds repeat the same hands on every run
// with the same standard library.
const std::vector<Hand>& hands(int size) {
    static std::vector<Hand> h14, h15;
    auto& out = size == 14 ? h14 : h15;
    if (!out.empty()) return out;
    std::mt19937 rng(size == 14 ? 14014 : 15015);
    for (int i = 0; i < 512; ++i) {
        std::vector<int> deck(106);
        std::iota(deck.begin(), deck.end(), 0);
        std::shuffle(deck.begin(), deck.end(), rng);
        Hand h{{deck.begin(), deck.begin() + size}, 0, {}, {}};
        // The search cannot fail: of the 106 ids just 104 and 105 are excluded, and at least 91
        // tiles remain after the deal.
        h.indicator = *std::find_if(deck.begin() + size, deck.end(), [](int id) { return id <= 103; });
        // The indicator is process-wide state, so it is set before arranging, and the timed loops
        // that depend on it set it again for each hand.
        GameVars::setGostergeId(h.indicator);
        RackArranger().seri(h.ids, h.arranged);
        h.disturbed = h.arranged;
        // Leaves a 14-tile hand with 12 of its own tiles plus the stranger, so repair() has tiles
        // both to add and to drop.
        h.disturbed.removeId(h.ids[0]);
        h.disturbed.removeId(h.ids[5]);
        h.disturbed.put(deck[size]);  // not in the hand
        out.push_back(std::move(h));
    }
    return out;
}

// Rate plus invert yields seconds per hand: 1000 iterations over 512 hands in 0.512 s gives one
// microsecond.
void perHand(benchmark::State& state, std::size_t count) {
    state.counters["per_hand"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SeriDiz(benchmark::State& state) {
    // Fetched before the loop, so building the hands is not timed.
    const auto& hs = hands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& h : hs) {
            GameVars::setGostergeId(h.indicator);
            // A fresh grid per hand keeps one arrangement from affecting the next; its
            // construction is part of the measured time.
            RackGrid g;
            RackArranger().seri(h.ids, g);
            benchmark::DoNotOptimize(g);
        }
    }
    perHand(state, hs.size());
}

void BM_CiftDiz(benchmark::State& state) {
    const auto& hs = hands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& h : hs) {
            GameVars::setGostergeId(h.indicator);
            RackGrid g;
            RackArranger().pairs(h.ids, g);
            benchmark::DoNotOptimize(g);
        }
    }
    perHand(state, hs.size());
}

void BM_Repair(benchmark::State& state) {
    const auto& hs = hands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& h : hs) {
            // repair() changes the grid, so it works on a copy and the stored case survives for
            // the next iteration. The copy is timed too.
            RackGrid g = h.disturbed;
            auto r = g.repair(h.ids, {});
            benchmark::DoNotOptimize(r);
        }
    }
    perHand(state, hs.size());
}

// The finish check as the table runs it: blocks, each sorted and tested; and the pairs test.
void BM_FinishCheck(benchmark::State& state) {
    const auto& hs = hands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& h : hs) {
            GameVars::setGostergeId(h.indicator);
            // Turns slots into tile ids block by block, and this conversion counts towards the
            // measured time.
            std::vector<std::vector<int>> blocks;
            for (const auto& b : h.arranged.blocks()) {
                auto& ids = blocks.emplace_back();
                for (const auto& s : b) ids.push_back(h.arranged.at(s));
            }
            bool done = GameUtils::checkFinishedHand(blocks);
            benchmark::DoNotOptimize(done);
        }
    }
    perHand(state, hs.size());
}

void BM_SevenPairsCheck(benchmark::State& state) {
    const auto& hs = hands(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const auto& h : hs) {
            GameVars::setGostergeId(h.indicator);
            // Reads the rack as seri() arranged it, not as pairs() would.
            auto pairs = GameUtils::groupsOfDouble(h.arranged.idsInSlotOrder());
            benchmark::DoNotOptimize(pairs);
        }
    }
    perHand(state, hs.size());
}

// The argument is the hand size that reaches hands() through range(0).
BENCHMARK(BM_SeriDiz)->Arg(14)->Arg(15);
BENCHMARK(BM_CiftDiz)->Arg(14)->Arg(15);
BENCHMARK(BM_Repair)->Arg(14)->Arg(15);
BENCHMARK(BM_FinishCheck)->Arg(14)->Arg(15);
BENCHMARK(BM_SevenPairsCheck)->Arg(14)->Arg(15);

}  // namespace

BENCHMARK_MAIN();
