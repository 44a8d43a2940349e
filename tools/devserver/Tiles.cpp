/*
 * Turns a seed into a complete deal: the seed drives a shuffle, the first numbered tile becomes
 * the indicator, and the rest is cut into hands and deck. Nothing here keeps state between calls,
 * so equal inputs give equal deals.
 */
#include "Tiles.h"

#include <algorithm>
#include <utility>

namespace okey::devserver {

Indicator Indicator::of(int indicatorId) {
    Indicator i;
    i.id = indicatorId;
    // The okey is the next number in the same color, with 13 wrapping to 1, as a face from 0 to
    // 51. Indicator 60 gives 61 % 52 = 9, and 64, a 13, gives 52 % 52 = 0.
    i.okeyFace = (indicatorId % 13 == 12 ? indicatorId - 12 : indicatorId + 1) % 52;
    return i;
}

std::string tileName(int id) {
    static constexpr const char* COLORS[] = {"red", "blue", "black", "yellow"};
    if (isFakeOkey(id)) return "fake okey";
    if (!isTileId(id)) return "tile " + std::to_string(id);
    // Id 75: 75 % 52 / 13 = 1 and 75 % 13 + 1 = 11, so "blue 11".
    return std::string(COLORS[id % 52 / 13]) + " " + std::to_string(id % 13 + 1);
}

std::uint64_t SplitMix64::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<int> shuffledTiles(std::uint64_t seed) {
    std::vector<int> tiles(TILE_COUNT);
    for (int i = 0; i < TILE_COUNT; ++i) tiles[static_cast<std::size_t>(i)] = i;
    SplitMix64 rng(seed);
    for (std::size_t i = tiles.size() - 1; i > 0; --i) std::swap(tiles[i], tiles[rng.below(i + 1)]);
    return tiles;
}

std::uint64_t handSeed(std::uint64_t serverSeed, int tableId, int handNumber) {
    SplitMix64 mix(serverSeed ^ (static_cast<std::uint64_t>(tableId) << 32) ^ static_cast<std::uint64_t>(handNumber));
    return mix.next();
}

Deal dealHand(std::uint64_t seed, std::span<const int> seats) {
    std::vector<int> tiles = shuffledTiles(seed);
    Deal d;
    // A fake okey has no number to follow, so it is passed over and stays in play.
    const auto numbered = std::find_if(tiles.begin(), tiles.end(), [](int id) { return !isFakeOkey(id); });
    d.indicator = Indicator::of(*numbered);
    tiles.erase(numbered);
    std::size_t next = 0;
    bool first = true;
    for (int seat : seats) {
        if (seat < 0 || seat >= SEATS) continue;
        // The first valid seat listed starts and gets the extra tile.
        const std::size_t count = first ? 15 : 14;
        first = false;
        auto& hand = d.hands[static_cast<std::size_t>(seat)];
        hand.assign(tiles.begin() + static_cast<std::ptrdiff_t>(next),
                    tiles.begin() + static_cast<std::ptrdiff_t>(next + count));
        next += count;
    }
    d.deck.assign(tiles.begin() + static_cast<std::ptrdiff_t>(next), tiles.end());
    return d;
}

}  // namespace okey::devserver
