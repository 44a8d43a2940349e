/*
 * Shows one room's tables as a horizontally scrolling grid and turns taps into signals. The
 * widgets are built once, at the first opening, and placed again at every opening, while each
 * fetched list is sorted, copied into the grid and laid out for its new tile count. A tap reaches
 * the selection handler, which either shows a dialog for a started table or emits the table's id
 * for the mediator to join. Closing empties the grid but keeps the widgets for the next opening.
 */
#include "views/gamelist/VGameList.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "constants/ViewKeys.h"
#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "utils/log/RLogger.h"
#include "views/gamelist/GameListItemRenderer.h"

namespace okey {
namespace {
const RLogger logger("VGameList");
constexpr double GRID_TOP = 100, GRID_LEFT = 262, GRID_HEIGHT = 447;
}  // namespace

VGameList::VGameList() = default;
VGameList::~VGameList() = default;

// Runs once per view, because a second run would add a second set of children and connections. The
// positions of 0, 0 are placeholders that layout() replaces.
void VGameList::build() {
    built_ = true;
    back_ = UIUtils::createBackButton(0, 0);
    back_->name = "gameListBack";
    connections_ += back_->triggered.connect([this] { leaveRoomSignal.emit(); });
    addChild(back_);
    title_ = UIUtils::createTextField(230, 44, 0, 0, 34, 0xFFE26F);
    title_->name = "gameListTitle";
    title_->setAutoScale(true);
    title_->setWordWrap(false);
    addChild(title_);
    count_ = UIUtils::createTextFieldThin(230, 34, 0, 0, 28, 0xFFFFFF);
    count_->name = "gameListCount";
    addChild(count_);
    create_ = UIUtils::createButton("gamelist_button_createtable", 0, 0);
    create_->name = "gameListCreate";
    connections_ += create_->triggered.connect([] { ViewManager::instance().openView(ViewKeys::CREATE_GAME); });
    addChild(create_);
    divider_ = UIUtils::createImage("divider_vertical", 0, 0);
    divider_->touchable = false;
    addChild(divider_);

    grid_ = std::make_shared<TableGrid>();
    grid_->name = "gameListGrid";
    grid_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    grid_->setScrollPolicy(platform::ui::ScrollPolicy::Auto, platform::ui::ScrollPolicy::Off);
    grid_->setRendererFactory([] { return std::make_shared<GameListItemRenderer>(); });
    connections_ += grid_->selectionChanged.connect([this] { tableTapped(); });
    addChild(grid_);
    // Added after the grid so that it draws over the grid's left edge; being untouchable, it lets
    // taps there through to the tiles.
    shadow_ = UIUtils::createImage("gamelist_shadow_left", 0, 0);
    shadow_->touchable = false;
    addChild(shadow_);
}

// A column at the left for the room and the create button, the grid over the rest of the
// width between the footer's bars.
void VGameList::layout() {
    const auto s = screen();
    back_->setPosition(s.x + du(10), s.y + du(12));
    title_->setPosition(s.x + du(12), s.y + du(110));
    count_->setPosition(s.x + du(12), s.y + du(156));
    create_->setPosition(s.x + du(16), s.y + du(460));
    divider_->setPosition(s.x + du(250), s.y + du(GRID_TOP + 20));
    grid_->setPosition(s.x + du(GRID_LEFT), s.y + du(GRID_TOP));
    // The width runs from the grid's left edge to the right edge of the screen. It must be set
    // before layOutGrid(), which reads it back to count the columns.
    grid_->setSize(s.right() - grid_->x, du(GRID_HEIGHT));
    shadow_->setPosition(grid_->x, grid_->y);
    shadow_->setHeight(du(GRID_HEIGHT));
    layOutGrid(grid_->itemCount());
}

void VGameList::layOutGrid(std::size_t tiles) {
    constexpr int ROWS = 3;
    constexpr double GAP = 5, MIN_MARGIN = 16;
    const float tile = du(GameListItemRenderer::ART_WIDTH * GameListItemRenderer::SCALE), gap = du(GAP);
    const float width = grid_->width();
    // n columns take n tiles and n - 1 gaps, so one gap is added to the width before dividing.
    // With a width of 800 in design units, (800 - 32 + 5) / 194.2 gives 3 columns. At least 1 is
    // kept on a narrow screen, which also keeps the clamp's bounds in order.
    const auto fitting = std::size_t(std::max(1.f, std::floor((width - 2 * du(MIN_MARGIN) + gap) / (tile + gap))));
    // Rounds up to whole columns: 4 tiles need 2, while 10 need 4 and are held to the 3 that fit,
    // the rest being scrolled to. An empty list still counts as 1 column, so columns - 1 below
    // can't wrap round.
    const std::size_t columns = std::clamp<std::size_t>((tiles + ROWS - 1) / ROWS, 1, fitting);
    const float span = float(columns) * tile + float(columns - 1) * gap;
    platform::ui::ListLayout layout;
    layout.kind = platform::ui::ListLayout::Kind::TiledColumns;
    layout.rowsPerColumn = ROWS;
    layout.itemWidth = tile;
    layout.itemHeight = du(GameListItemRenderer::ART_HEIGHT * GameListItemRenderer::SCALE);
    layout.gap = gap;
    // Half of the leftover width goes to each side: 3 columns span 577.6, leaving 111.2 on either
    // side of an 800 wide grid.
    layout.paddingLeft = layout.paddingRight = std::max(du(MIN_MARGIN), (width - span) / 2);
    grid_->setLayout(layout);
}

void VGameList::onRegister() {
    if (!built_) build();
    layout();
    grid_->setHorizontalScrollPosition(0);
}

void VGameList::updateRoom(const Json* room) {
    if (!room) {
        logger.error("Room is null at updateRoom!");
        return;
    }
    // The title exists only after build(), so onRegister() has to come first, as it does in the
    // mediator.
    title_->setText(json::text(*room, "name", ""));
}

void VGameList::sortTables(Json& games) {
    if (!games.is_array()) return;
    auto rank = [](const Json& t) {
        const double users = json::number(t, "userCount", 0);
        // Pairs compare left to right and false sorts before true, so a waiting table with 3
        // players precedes a started one with 1. NaN is replaced by 0 because it would break the
        // strict ordering std::sort requires.
        return std::pair{GameListItemRenderer::isActive(t), std::isnan(users) ? 0.0 : users};
    };
    std::sort(games.begin(), games.end(), [&](const Json& a, const Json& b) { return rank(a) < rank(b); });
}

void VGameList::updateGames(Json& games, std::int32_t playersInRoom) {
    if (!built_) return;
    sortTables(games);
    count_->setText(std::to_string(playersInRoom) + " Kişi");
    // Read before the data is replaced and put back after validate(), so that a periodic refresh
    // doesn't move the list under the player's finger.
    const float scroll = grid_->horizontalScrollPosition();
    // The grid gets copies of the object entries; the caller's list keeps all its entries and is
    // only reordered.
    std::vector<Json> tiles;
    if (games.is_array())
        for (const Json& t : games)
            if (t.is_object()) tiles.push_back(t);
    layOutGrid(tiles.size());
    grid_->setData(platform::ui::ListCollection<Json>(std::move(tiles)));
    grid_->validate();
    grid_->setHorizontalScrollPosition(scroll);
}

void VGameList::tableTapped() {
    const Json* table = grid_->selectedItem();
    // A change to no selection, as when onRemove() resets the index, has no table to act on.
    if (!table) return;
    // The tile stays selected: a second tap on it does nothing until the selection changes.
    if (GameListItemRenderer::isActive(*table)) {
        UIUtils::showDialog(STARTED_TITLE, STARTED_MESSAGE, STARTED_BUTTON);
        return;
    }
    const auto id = json::integer(*table, "id");
    if (!id) {
        logger.warn("A table without an id was tapped.");
        return;
    }
    joinGameSignal.emit(*id);
}

// Leaves no old tables or selection to greet the next opening before its own list arrives. A view
// never built has no grid to empty.
void VGameList::onRemove() {
    if (!built_) return;
    grid_->setSelectedIndex(-1);
    grid_->clearData();
}

}  // namespace okey
