#pragma once
// Tile ids as the client knows them (0-103 two copies of 52 faces, 104 and 105 the fake okeys),
// the seeded shuffle and the deal of one hand.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace okey::devserver {

constexpr int TILE_COUNT = 106;
constexpr int FAKE_OKEY_1 = 104;
constexpr int FAKE_OKEY_2 = 105;
constexpr int SEATS = 4;

constexpr bool isTileId(std::int64_t id) { return id >= 0 && id < TILE_COUNT; }
constexpr bool isFakeOkey(int id) { return id >= FAKE_OKEY_1 && id <= FAKE_OKEY_2; }

// A hand's indicator and what follows from it: the okey face, jokers and the fake okeys' value.
struct Indicator {
    int id = -1;        // 0-103
    int okeyFace = -1;  // 0-51

    static Indicator of(int indicatorId);
    // A real okey (either copy of the okey's face): the joker of the hand.
    bool isJoker(int tile) const { return tile >= 0 && tile < FAKE_OKEY_1 && tile % 52 == okeyFace; }
    // Either copy of the indicator's face (the other copy counts too).
    bool isIndicatorCopy(int tile) const { return tile >= 0 && tile < FAKE_OKEY_1 && tile % 52 == id % 52; }
    // Colour index 0-3 (red, blue, black, yellow) and number 1-13; a fake okey takes the okey's.
    int color(int tile) const { return face(tile) / 13; }
    int number(int tile) const { return face(tile) % 13 + 1; }
    int face(int tile) const { return isFakeOkey(tile) ? okeyFace : tile % 52; }
};

// A tile as a person reads it in the log: "red 7", "fake okey", "tile 250" for a bad id.
std::string tileName(int id);

// 64-bit mixing generator: the same seed gives the same sequence on every machine.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

private:
    std::uint64_t state_;
};

// All 106 ids in the order a seed shuffles them (Fisher-Yates over SplitMix64).
std::vector<int> shuffledTiles(std::uint64_t seed);
// The seed of one hand of one table, from the server's seed.
std::uint64_t handSeed(std::uint64_t serverSeed, int tableId, int handNumber);

struct Deal {
    Indicator indicator;
    std::array<std::vector<int>, SEATS> hands;  // 15 for the starter, 14 for the other seated, none for empty seats
    std::vector<int> deck;                      // drawn from the back; 104 - 14 x players tiles
};

// Deals to the seats given in turn order, the starter first. The indicator is the first
// numbered tile of the shuffle (never a fake okey).
Deal dealHand(std::uint64_t seed, std::span<const int> seatsStarterFirst);

}  // namespace okey::devserver
