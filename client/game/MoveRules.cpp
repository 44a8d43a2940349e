/*
 * Turn state is checked before tile count, so a miscounted rack is reported only when the move is
 * in turn. A passed check returns a default verdict, whose zero result means allowed. Finishing
 * judges the blocks alone, not turn or count.
 */
#include "game/MoveRules.h"

#include "game/GameUtils.h"

namespace okey {

namespace {

// A dragged tile still belongs to the hand: 14 on the rack plus one dragged gives 15.
int held(const MoveRules::State& s) { return s.rackTiles + (s.dragging ? 1 : 0); }

}  // namespace

MoveRules::Verdict<TakingResult> MoveRules::canTake(const State& s) {
    if (s.playerState != PlayerState::CAN_TAKE) {
        if (s.myTurn) return {TakingResult::ALREADY_TAKEN, ALERT_HAS_15, {}, true};
        return {TakingResult::NOT_YOUR_TURN, ALERT_NOT_YOUR_TURN, {}, true};
    }
    if (const int count = held(s); count != 14)
        return {TakingResult::INVALID_COUNT, {}, "Tile count: " + std::to_string(count), true};
    return {};
}

MoveRules::Verdict<ThrowingResult> MoveRules::canThrow(const State& s) {
    if (s.playerState != PlayerState::CAN_THROW) {
        if (s.myTurn) return {ThrowingResult::TILE_NOT_TAKEN, ALERT_TAKE_FIRST, {}, false};
        return {ThrowingResult::NOT_MY_TURN, ALERT_NOT_YOUR_TURN, {}, false};
    }
    // Ids are compared, not faces: after taking 5, its twin 57 passes this test.
    if (s.dragging && s.lastTakenTile != -1 && s.draggedId == s.lastTakenTile)
        return {ThrowingResult::THROWING_TAKEN_TILE, ALERT_TAKEN_TILE, {}, false};
    if (const int count = held(s); count != 15)
        return {ThrowingResult::TILE_NOT_TAKEN, {}, "Eksik Taş! numTiles: " + std::to_string(count), true};
    return {};
}

std::optional<std::vector<std::vector<int>>> MoveRules::finish(const std::vector<std::vector<int>>& blocks) {
    std::vector<std::vector<int>> hand;
    hand.reserve(blocks.size());
    for (const auto& block : blocks) {
        const auto sorted = GameUtils::sortedGroup(block);
        // One bad block rejects the whole hand, while an empty list yields an empty hand, not
        // none.
        if (!GameUtils::checkBlock(sorted)) return std::nullopt;
        auto& group = hand.emplace_back();
        group.reserve(sorted.size());
        for (const auto& v : sorted) group.push_back(v.id);
    }
    return hand;
}

}  // namespace okey
