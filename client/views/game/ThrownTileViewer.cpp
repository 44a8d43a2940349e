/*
 * Shows a shared list of thrown tile ids in a scrolling row. The parts are built on the first
 * showing, and each later showing places the panel and fills the row again. Leaving the stage
 * empties the row but keeps the shared vector, so the panel can be added again at any time. A
 * separate static step works on the ids alone and fills gaps in the list after a restore.
 */
#include "views/game/ThrownTileViewer.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "game/TileValue.h"
#include "platform/display/Scale3Image.h"
#include "platform/ui/Button.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "views/game/ThrownTileRenderer.h"

namespace okey {

namespace display = platform::display;

namespace {

constexpr float TILE_W = 72 * ThrownTileRenderer::SCALE, TILE_H = 90 * ThrownTileRenderer::SCALE;  // design units

}  // namespace

ThrownTileViewer::ThrownTileViewer() {
    name = "thrownTileViewer";
    // The target check lets only the panel's own arrival count, not an event aimed at another
    // node.
    connections_ += connect(display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) onAdded();
    });
    connections_ += connect(display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this && list_) list_->clearData();
    });
}

ThrownTileViewer::~ThrownTileViewer() = default;

void ThrownTileViewer::build() {
    built_ = true;
    // Ten tiles of 36 and nine gaps of 6 make a row of 414; with the padding the panel is 454 wide
    // and 45 + 24 = 69 high, in design units.
    const float rowW = ROW * TILE_W + (ROW - 1) * DESIGN_GAP;
    const float w = rowW + 2 * DESIGN_PADDING, h = TILE_H + 2 * DESIGN_PADDING * 0.6f;
    background_ = UIUtils::createScale3Image("game_thrown_tiles_bg", 24, 12, w, h, 0, 0);
    background_->name = "thrownTilesBg";
    addChild(background_);

    list_ = std::make_shared<platform::ui::List<int>>();
    list_->name = "thrownTilesList";
    list_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    platform::ui::ListLayout layout;
    layout.kind = platform::ui::ListLayout::Kind::Horizontal;
    layout.gap = du(DESIGN_GAP);
    layout.itemWidth = du(TILE_W);
    layout.itemHeight = du(TILE_H);
    list_->setLayout(layout);
    list_->setScrollPolicy(platform::ui::ScrollPolicy::Auto, platform::ui::ScrollPolicy::Off);
    list_->setSelectable(false);
    list_->setRendererFactory([] { return std::make_shared<ThrownTileRenderer>(); });
    list_->setSize(du(rowW), du(TILE_H));
    list_->setPosition(du(DESIGN_PADDING), (background_->height() - du(TILE_H)) / 2);
    addChild(list_);

    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "thrownTilesClose";
    close_->setScale(0.7f);
    // The position below is worked out from the button's width and height, so its layout is
    // settled first.
    close_->validate();
    // Mostly outside the corner, so that it covers the padding and never the last tile.
    close_->setPosition(background_->width() - close_->width() * 0.4f, -close_->height() * 0.6f);
    addChild(close_);
    connections_ += close_->triggered.connect([this] {
        auto keep = ptr();  // the button's own press must not end the panel under it
        removeFromParent();
    });
}

void ThrownTileViewer::onAdded() {
    // Building must come first, because the placing below reads the background's size and the
    // list.
    if (!built_) build();
    x = (Constants::STAGE_WIDTH - background_->width()) / 2;
    // On the middle of the table, between the top seat and the player's own frame.
    y = du(MIDDLE_CENTRE_Y) - background_->height() / 2;
    list_->setHorizontalScrollPosition(0);
    fillList();
}

void ThrownTileViewer::setTiles(std::shared_ptr<std::vector<int>> tiles) {
    tiles_ = std::move(tiles);
    // Off the stage the vector is only stored; onAdded fills the row when the panel is shown.
    if (built_ && stage()) fillList();
}

void ThrownTileViewer::fillList() {
    if (tiles_) list_->setData(platform::ui::ListCollection<int>(tiles_));
    else list_->clearData();
}

// Tiles already listed keep their order and new ones go to the end. With 7 listed and piles {5, 9}
// and {7}, round 0 adds 5 and skips 7, round 1 adds 9, and the list becomes 7, 5, 9.
void ThrownTileViewer::mergeRestored(std::vector<int>& thrown, const std::vector<std::vector<int>>& ground) {
    std::size_t rounds = 0;
    for (const auto& pile : ground) rounds = std::max(rounds, pile.size());
    // Turns pass through the seats in rising order, so the n-th tile of each seat's pile came
    // round by round.
    for (std::size_t r = 0; r < rounds; ++r)
        for (std::size_t seat = 0; seat < ground.size() && seat < 4; ++seat) {
            // A short pile only sits this round out; a later seat may still have a tile in it.
            if (r >= ground[seat].size()) continue;
            const int id = ground[seat][r];
            if (!TileValue::isTileId(id)) continue;
            // The search also covers ids added during this call, so an id found on two piles is
            // listed once.
            if (std::find(thrown.begin(), thrown.end(), id) == thrown.end()) thrown.push_back(id);
        }
}

}  // namespace okey
