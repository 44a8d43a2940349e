#include "support/RecordingTableView.h"

#include <nlohmann/json.hpp>

namespace okey::testing {
namespace {

// Joins without spaces: 3 and 7 give "[3,7]", and an empty vector gives "[]".
std::string ids(const std::vector<int>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
}

}  // namespace

// The text says only whether there is a tile, not which: a null one gives "throwTile(tile none)".
// Identity has to be checked through tiles, where nulls are pushed too, so its entries stay in
// step with the tile lines in calls. extra brings its own leading comma.
void RecordingTableView::recordTile(std::string name, const TilePtr& tile, std::string extra) {
    tiles.push_back(tile);
    record(name + "(tile" + (tile ? "" : " none") + extra + ")");
}

void RecordingTableView::initIstaka() { record("initIstaka"); }
void RecordingTableView::cleanGameArea() { record("cleanGameArea"); }
void RecordingTableView::prepareForNewGame() { record("prepareForNewGame"); }
void RecordingTableView::initGame() { record("initGame"); }
void RecordingTableView::dealHand(const std::vector<int>& tileIds) { record("dealHand(" + ids(tileIds) + ")"); }
void RecordingTableView::turnCame(bool vibrate) {
    record(std::string("turnCame(") + (vibrate ? "true" : "false") + ")");
}

TakingResult RecordingTableView::canTake() {
    record("canTake");
    return takeAnswer;
}

ThrowingResult RecordingTableView::canThrow() {
    record("canThrow");
    return throwAnswer;
}

void RecordingTableView::returnTileBackMid(const TilePtr& t) { recordTile("returnTileBackMid", t); }
void RecordingTableView::tileTakenFromMid(int id) { record("tileTakenFromMid(" + std::to_string(id) + ")"); }
void RecordingTableView::removeMidTakableTile() { record("removeMidTakableTile"); }
void RecordingTableView::disableLeftTouch() { record("disableLeftTouch"); }
void RecordingTableView::takeTileFromLeft(const TilePtr& t) { recordTile("takeTileFromLeft", t); }
void RecordingTableView::throwTile(const TilePtr& t) { recordTile("throwTile", t); }
void RecordingTableView::checkComplete(const TilePtr& t) { recordTile("checkComplete", t); }
void RecordingTableView::gosterge(int id) { record("gosterge(" + std::to_string(id) + ")"); }
void RecordingTableView::putTileBackToPrevPosition(const TilePtr& t, bool animated) {
    recordTile("putTileBackToPrevPosition", t, animated ? ", animated" : "");
}
void RecordingTableView::showRotater(const TilePtr& t) { recordTile("showRotater", t); }
void RecordingTableView::tileTakenFromMidBy(int seat) { record("tileTakenFromMidBy(" + std::to_string(seat) + ")"); }
void RecordingTableView::tileTakenFrom(int pile, int seat) {
    record("tileTakenFrom(" + std::to_string(pile) + "," + std::to_string(seat) + ")");
}
void RecordingTableView::addTileToPile(const TilePtr& t, int from, int pile, bool animated) {
    recordTile("addTileToPile", t,
               ", " + std::to_string(from) + "," + std::to_string(pile) + (animated ? ", animated" : ""));
}
void RecordingTableView::tileThrown(int id) { record("tileThrown(" + std::to_string(id) + ")"); }
void RecordingTableView::updateRemainingTiles() { record("updateRemainingTiles"); }
void RecordingTableView::restoreGroundTiles(const std::vector<std::vector<int>>& ground, int owner, int me,
                                            const TableSeats& seats) {
    std::string g;
    for (const auto& pile : ground) g += ids(pile);
    record("restoreGroundTiles(" + g + "," + std::to_string(owner) + "," + std::to_string(me) + "," +
           std::to_string(seats.count()) + ")");
}

}  // namespace okey::testing
