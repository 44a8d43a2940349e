/*
 * Toggles two buttons it is given and puts a viewer on a table held by reference, so that table
 * must outlive this object.
 */
#include "views/game/DoubleDisplay.h"

#include "platform/ui/Button.h"
#include "views/game/ThrownTileViewer.h"

namespace okey {

DoubleDisplay::DoubleDisplay(std::shared_ptr<platform::ui::Button> goDouble,
                             std::shared_ptr<platform::ui::Button> thrownTiles, platform::display::Sprite& table)
    : goDouble_(std::move(goDouble)), thrownTiles_(std::move(thrownTiles)), table_(table) {}

void DoubleDisplay::handStarted(bool seated) {
    // Comes first, so a thrown-tiles button left from the last hand goes whether or not the player
    // is seated.
    hide();
    goDouble_->visible = seated;
}

void DoubleDisplay::wentDouble() {
    goDouble_->visible = false;
    thrownTiles_->visible = true;
}

void DoubleDisplay::hide() {
    goDouble_->visible = false;
    thrownTiles_->visible = false;
    hideViewer();
}

void DoubleDisplay::showThrownTiles(const std::shared_ptr<std::vector<int>>& tiles) {
    if (!viewer_) {
        viewer_ = std::make_shared<ThrownTileViewer>();
        viewer_->name = "thrownTilesViewer";
    }
    viewer_->setTiles(tiles);
    table_.addChild(viewer_);
}

void DoubleDisplay::hideViewer() {
    // The parent check lets hide() run when the viewer is not made yet or is already off the
    // table.
    if (viewer_ && viewer_->parent() == &table_) table_.removeChild(*viewer_);
}

}  // namespace okey
