#pragma once
// The thrown-tiles viewer for a player who went double: a small panel over the middle of the
// table with every tile thrown so far in the hand, in throw order, in one row that scrolls
// sideways past ten, and a close button that takes the panel off the display. It only shows.
//
// The table view keeps the viewer for the run and the hand's thrown-tiles list as a shared
// vector (emptied, not replaced, at each hand's start; every throw appended). On the
// thrown-tiles button it makes the viewer once, then each time calls setTiles(list) and adds it
// above all its layers; the viewer places itself. To hide it (hand end, next hand, leaving the
// table) it removes it from the display. After a reconnect, restoreGroundTiles calls
// mergeRestored(list, ground) so the throws the player did not see are listed too.
#include <memory>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "platform/ui/List.h"

namespace platform::display {
class Scale3Image;
}
namespace platform::ui {
class Button;
}

namespace okey {

class ThrownTileViewer : public platform::display::Sprite {
public:
    static constexpr int ROW = 10;          // tiles in view at once
    static constexpr float DESIGN_GAP = 6;  // between tiles
    static constexpr float DESIGN_PADDING = 20;
    static constexpr float MIDDLE_CENTRE_Y = 210;  // the table's middle, where the panel lies

    ThrownTileViewer();
    ~ThrownTileViewer() override;

    // The list itself, read each time the panel is shown (and at once while it is shown, so a
    // second tap on the button brings the later throws in).
    void setTiles(std::shared_ptr<std::vector<int>> tiles);
    const std::shared_ptr<std::vector<int>>& tiles() const { return tiles_; }

    // Adds to `thrown` every tile lying on the restored piles (four lists by server seat, bottom
    // first) that it does not hold yet, round by round in the order of play. Ids outside 0-105
    // are skipped. Tiles taken from the piles while the player was away cannot be known.
    static void mergeRestored(std::vector<int>& thrown, const std::vector<std::vector<int>>& ground);

    platform::ui::List<int>* list() const { return list_.get(); }
    platform::ui::Button* closeButton() const { return close_.get(); }
    std::string_view kind() const override { return "ThrownTileViewer"; }

private:
    void build();
    void onAdded();
    void fillList();

    bool built_ = false;
    std::shared_ptr<std::vector<int>> tiles_;
    std::shared_ptr<platform::display::Scale3Image> background_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::ui::List<int>> list_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
