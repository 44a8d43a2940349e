#include "views/game/VGame.h"

#include <utility>

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "constants/ViewKeys.h"
#include "game/DragLayer.h"
#include "game/GameLayers.h"
#include "game/GameTextures.h"
#include "models/UserInfo.h"
#include "objects/Seat.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/game/NotifierState.h"

namespace okey {

namespace display = platform::display;

namespace {

// Goes from stage units back to design units, the opposite way to du(). Frame positions are worked
// out in design units and pass through du() when they are applied.
double toDesign(float stageUnits) { return static_cast<double>(stageUnits) * AppConstants::SCALE_FACTOR; }

// Middle of the table, design units: the background, the indicator and the deck beside it.
constexpr display::Rect MID_BG{310, 145, 300, 130};
constexpr float INDICATOR_X = 402;
constexpr float WIGGLE_X = 320;
constexpr float TILE_W = 72, TILE_H = 90, TILE_FACE_H = 80;
// Inside the frame of the deck's back, over its emblem; the back's colours at its top and bottom.
constexpr display::Rect COUNT_PLATE{10, 10, 52, 61};
constexpr std::uint32_t COUNT_PLATE_TOP = 0xF2E4C6, COUNT_PLATE_BOTTOM = 0xEAD7B0;
// The options line under the middle, clear of the bottom seat's turn ring.
constexpr display::Rect OPTIONS_LINE{MID_BG.x - 50, MID_BG.y + MID_BG.height, MID_BG.width + 100, 22};
constexpr int OPTIONS_FONT = 20;
// Rack along the bottom, below the player's frame.
constexpr float RACK_WIDTH = 916, RACK_Y = 430;
// Tiles lie a little inside their pile's background.
constexpr float PILE_INSET_X = 4, PILE_INSET_Y = 5;
constexpr float INFO_SCALE = 0.8f;

// Makes a named, empty container. An untouchable layer keeps its whole content from answering
// touches, as for the flights and the info panel.
std::shared_ptr<display::Sprite> layer(const char* name, bool touchable = true) {
    auto s = std::make_shared<display::Sprite>();
    s->name = name;
    s->touchable = touchable;
    return s;
}

// Puts the separator before an option when the line already has text, so none stands at either
// end: two options give "A - B", one gives "A" and none gives an empty line.
std::string joinOptions(bool gostergeli, bool quick, bool secure) {
    std::string line;
    auto add = [&](const char* option) {
        if (!line.empty()) line += " - ";
        line += option;
    };
    if (gostergeli) add(VGame::OPTION_GOSTERGELI);
    if (quick) add(VGame::OPTION_QUICK);
    if (secure) add(VGame::OPTION_SECURE);
    return line;
}

}  // namespace

VGame::VGame() = default;

VGame::~VGame() = default;

// The parts are added bottom to top: each one draws over those before it.
void VGame::build() {
    built_ = true;
    buildTable();
    buildFrames();
    initIstaka();
    // The start notifier over the rack's area (it places itself there).
    notifier = std::make_shared<Notifier>();
    notifier->name = "notifier";
    addChild(notifier);
    buildPiles();
    buildInfo();
    buildMiddle();  // with the count on the deck and the options line under it
    buildButtons();
    buildOverlays();
}

void VGame::buildTable() {
    // The table.
    background_ = std::make_shared<display::Image>(UIUtils::texture("game_table"));
    background_->name = "gameTable";
    background_->touchable = false;
    background_->setPosition((stageWidth() - background_->width()) / 2, 0);
    addChild(background_);

    // The pile backgrounds and the throw area: four of them wide, from one left of pile 1's.
    dropLayer_ = layer("dropLayer");
    for (int k = 0; k < 4; ++k) {
        auto bg = std::make_shared<display::Image>(UIUtils::texture("tile_pile_" + std::to_string(k)));
        bg->name = "pileBg" + std::to_string(k);
        bg->touchable = false;
        bg->setPosition(du(GameConstants::throwPositions[k].x), du(GameConstants::throwPositions[k].y));
        pileBackgrounds_[k] = bg;
        dropLayer_->addChild(bg);
    }
    const auto& pile1 = *pileBackgrounds_[1];
    throwArea_ = std::make_shared<display::Quad>(pile1.width() * 4, pile1.height());
    throwArea_->name = "myThrowArea";
    throwArea_->setPosition(pile1.x - pile1.width(), pile1.y);
    throwArea_->visible = false;
    throwArea_->touchable = false;
    dropLayer_->addChild(throwArea_);
    addChild(dropLayer_);
}

void VGame::buildFrames() {
    const display::Rect s = screen();
    // The seat frames, the side seats pinned to the screen's edges.
    auto& fp = GameConstants::framePositions;
    fp[0].x = fp[2].x = static_cast<float>((toDesign(stageWidth()) - UserFrame::WIDTH) / 2);
    fp[1].x = static_cast<float>(toDesign(s.right()) - (UserFrame::WIDTH + 10));
    fp[3].x = static_cast<float>(toDesign(s.left()) + 10);
    fp[2].y = static_cast<float>(10 + toDesign(s.top()));
    frameLayer_ = layer("frameLayer");
    for (int u = 0; u < 4; ++u) {
        frames_[u] = std::make_shared<UserFrame>(u);
        frames_[u]->name = "userFrame" + std::to_string(u);
        frames_[u]->setPosition(du(fp[u].x), du(fp[u].y));
        frameLayer_->addChild(frames_[u]);
    }
    addChild(frameLayer_);
}

void VGame::buildPiles() {
    // The piles over their backgrounds.
    pileLayer_ = layer("pileLayer");
    for (int k = 0; k < 4; ++k) {
        piles_[k] = std::make_shared<Pile>(k);
        piles_[k]->name = "pile" + std::to_string(k);
        piles_[k]->setPosition(du(GameConstants::throwPositions[k].x + PILE_INSET_X),
                               du(GameConstants::throwPositions[k].y + PILE_INSET_Y));
        pileLayer_->addChild(piles_[k]);
    }
    addChild(pileLayer_);
}

void VGame::buildInfo() {
    const display::Rect s = screen();
    // Cost above pot at the screen's top right.
    infoLayer_ = layer("gameInfoLayer", false);
    auto infoBg = std::make_shared<display::Image>(UIUtils::texture("game_info_cost_bg"));
    infoBg->name = "gameInfoBg";
    infoLayer_->addChild(infoBg);
    costText_ = UIUtils::createTextField(200, 44, 20, 6, 26, 0xFFFFFF);
    costText_->name = "costText";
    infoLayer_->addChild(costText_);
    potText_ = UIUtils::createTextField(200, 44, 20, 50, 26, 0xFFD54A);
    potText_->name = "potText";
    infoLayer_->addChild(potText_);
    // Drawn smaller than its picture, so it stays clear of the top right pile on a narrow screen.
    infoLayer_->setScale(INFO_SCALE);
    infoLayer_->setPosition(s.right() - infoBg->width() * INFO_SCALE, s.top());
    addChild(infoLayer_);
}

// The layers over the table: the flights, the rotater, the alert, the menu and the dragged tile.
void VGame::buildOverlays() {
    const display::Rect s = screen();
    // Flights of tiles and gifts.
    animateLayer_ = layer("animateLayer", false);
    addChild(animateLayer_);
    flights_ = std::make_unique<TileFlights>(animateLayer_);
    giftLayer_ = layer("giftLayer", false);
    addChild(giftLayer_);

    // The tile rotater.
    rotater_ = std::make_shared<TileRotater>();
    rotater_->name = "tileRotater";
    rotater_->visible = false;
    addChild(rotater_);

    // The alert, hidden (it places itself under the top seat).
    alert_ = std::make_shared<GameAlert>();
    alert_->name = "gameAlert";
    addChild(alert_);

    // The in-game menu at the screen's top left, hidden.
    menu_ = std::make_shared<GameMenu>(istaka_);
    menu_->name = "gameMenu";
    addChild(menu_);
    menu_->initHidden();
    menu_->clickSignal.connect([this](int action) { onMenuAction(action); }).release();

    _endingAnim = std::make_shared<EndingAnim>();
    _endingAnim->name = "endingAnim";
    giftSender = std::make_shared<GiftSender>();
    giftSender->name = "giftSender";

    // The dragged tile lies above everything, anywhere on the visible screen.
    dragLayer_ = std::make_shared<DragLayer>(s.width, du(640));
    dragLayer_->name = "dragLayer";
    dragLayer_->setPosition(s.left(), s.top());
    addChild(dragLayer_);
}

void VGame::buildMiddle() {
    middle_ = layer("middleGroupLayer");
    auto bg = std::make_shared<display::Image>(UIUtils::texture("game_mid_tiles_bg"));
    bg->name = "middleBg";
    bg->setPosition(du(MID_BG.x), du(MID_BG.y));
    middle_->addChild(bg);

    const float tileY = GameConstants::DECK_POSITION.y;
    auto place = std::make_shared<display::Image>(GameTextures::get(GameTextures::TILE_BG));
    place->name = "gostergePlace";
    place->setPosition(du(INDICATOR_X), du(tileY));
    middle_->addChild(place);
    gostergeHolder_ = layer("gostergeHolder", false);
    gostergeHolder_->setPosition(du(INDICATOR_X), du(tileY));
    middle_->addChild(gostergeHolder_);
    // The wiggle's copy turns about its centre.
    wiggleHolder_ = layer("gostergeWiggleHolder", false);
    wiggleHolder_->setPosition(du(WIGGLE_X + TILE_W / 2), du(tileY + TILE_H / 2));
    middle_->addChild(wiggleHolder_);
    wiggle_ = std::make_unique<IndicatorWiggle>(wiggleHolder_);

    deck_ = std::make_shared<platform::ui::Button>();
    deck_->setDefaultSkin(std::make_shared<display::Image>(GameTextures::get(GameTextures::TILE_BG)));
    deck_->setPosition(du(GameConstants::DECK_POSITION.x), du(tileY));
    deck_->name = "deck";
    deck_->touchable = false;
    deck_->setDownScale(1);
    middle_->addChild(deck_);
    endingLayer_ = layer("endingLayer");
    endingLayer_->setPosition(du(GameConstants::DECK_POSITION.x), du(tileY));
    middle_->addChild(endingLayer_);
    addChild(middle_);

    // The count lies on a plain back: a plate of the back's own colours covers its emblem and
    // leaves the frame around it, so "48" never reads through the diamond.
    countPlate_ = std::make_shared<display::Quad>(du(COUNT_PLATE.width), du(COUNT_PLATE.height));
    countPlate_->setVertexColor(0, display::Color::rgb(COUNT_PLATE_TOP));
    countPlate_->setVertexColor(1, display::Color::rgb(COUNT_PLATE_TOP));
    countPlate_->setVertexColor(2, display::Color::rgb(COUNT_PLATE_BOTTOM));
    countPlate_->setVertexColor(3, display::Color::rgb(COUNT_PLATE_BOTTOM));
    countPlate_->name = "remainingTilesPlate";
    countPlate_->touchable = false;
    countPlate_->visible = false;
    countPlate_->setPosition(du(GameConstants::DECK_POSITION.x + COUNT_PLATE.x), du(tileY + COUNT_PLATE.y));
    addChild(countPlate_);
    // Centred on the tile's face, above its bevel.
    countText_ = UIUtils::createTextField(TILE_W, TILE_FACE_H, GameConstants::DECK_POSITION.x, tileY, 40, 0x242424);
    countText_->name = "remainingTiles";
    addChild(countText_);
    optionsText_ = UIUtils::createTextField(OPTIONS_LINE.width, OPTIONS_LINE.height, OPTIONS_LINE.x, OPTIONS_LINE.y,
                                            OPTIONS_FONT, 0xFFFFFF);
    optionsText_->name = "tableOptions";
    addChild(optionsText_);
}

void VGame::buildButtons() {
    const display::Rect s = screen();
    buttonsLayer_ = layer("buttonsLayer");
    menuButton_ = UIUtils::createButton("game_button_back", 0, 0);
    menuButton_->name = "menuButton";
    menuButton_->setPosition(s.left(), s.top());
    menuButton_->triggered.connect([this] { menu_->show(); }).release();
    buttonsLayer_->addChild(menuButton_);

    chatButton_ = UIUtils::createButton("game_button_chat", 0, 0);
    chatButton_->name = "chatButton";
    chatButton_->setPosition(s.right() - chatButton_->width(), (du(640) - chatButton_->height()) / 2);
    chatButton_->triggered
        .connect([this] {
            unreadBadge_->clear();
            ViewManager::instance().openView(ViewKeys::CHAT);
        })
        .release();
    buttonsLayer_->addChild(chatButton_);

    // On the chat button's corner.
    unreadBadge_ = std::make_shared<ChatBadge>();
    const float badgeSide = du(40);
    unreadBadge_->setPosition(chatButton_->x + chatButton_->width() - badgeSide * 0.75f,
                              chatButton_->y - badgeSide / 4);
    buttonsLayer_->addChild(unreadBadge_);

    doubleButton_ = UIUtils::createButton("game_button_double", 0, 0);
    doubleButton_->name = "doubleButton";
    doubleButton_->setPosition(s.left(), (du(640) - doubleButton_->height()) / 2);
    doubleButton_->visible = false;
    doubleButton_->triggered.connect([this] { onDoubleButton(); }).release();
    buttonsLayer_->addChild(doubleButton_);

    thrownTilesButton_ = UIUtils::createButton("game_button_show_tiles", 0, 0);
    thrownTilesButton_->name = "thrownTilesButton";
    thrownTilesButton_->setPosition(doubleButton_->x, doubleButton_->y);
    thrownTilesButton_->visible = false;
    thrownTilesButton_->triggered.connect([this] { onThrownTilesButton(); }).release();
    buttonsLayer_->addChild(thrownTilesButton_);
    addChild(buttonsLayer_);
    doubles_ = std::make_unique<DoubleDisplay>(doubleButton_, thrownTilesButton_, *this);
}

void VGame::initIstaka() {
    if (istaka_) return;
    istaka_ = std::make_shared<Istaka>();
    istaka_->name = "istaka";
    istaka_->setPosition((stageWidth() - du(RACK_WIDTH)) / 2, du(RACK_Y));
    addChild(istaka_);
    fitRack();
}

// The rack's picture spans its twelve columns with the margin of the first column on both
// sides, and the rack is centred on the stage by that width.
void VGame::fitRack() {
    auto* picture = istaka_->childByName("istakaBackground");
    if (!picture) return;
    const auto& g = istaka_->geometry();
    const float width = g.slotPosition(0, g.columns - 1).x + g.TILE_WIDTH + static_cast<float>(g.left);
    picture->scaleX = 1;
    if (const float natural = picture->width(); natural > 0) picture->scaleX = width / natural;
    istaka_->x = (stageWidth() - width) / 2;
}

// Fills the entries that are still empty and leaves the others as they are, so calling it at each
// opening is harmless. The layers must have been built first, or null would be stored and the flag
// at the end set all the same.
void VGame::registerLayers() {
    auto fill = [](auto& entry, const auto& value) {
        if (!entry) entry = value;
    };
    if (!GameLayers::game) GameLayers::game = std::static_pointer_cast<VGame>(ptr());
    fill(GameLayers::istaka, istaka_);
    fill(GameLayers::dropLayer, dropLayer_);
    if (!GameLayers::myThrowArea) GameLayers::myThrowArea = throwArea_;
    fill(GameLayers::frameLayer, frameLayer_);
    fill(GameLayers::pileLayer, pileLayer_);
    if (!GameLayers::takePile) GameLayers::takePile = piles_[Piles::BOTTOM_LEFT];
    fill(GameLayers::gameInfoLayer, infoLayer_);
    fill(GameLayers::middleGroupLayer, middle_);
    fill(GameLayers::endingLayer, endingLayer_);
    fill(GameLayers::buttonsLayer, buttonsLayer_);
    fill(GameLayers::animateLayer, animateLayer_);
    fill(GameLayers::giftLayer, giftLayer_);
    fill(GameLayers::dragLayer, dragLayer_);
    GameLayers::gameLayersCreated = true;
}

// --- open and close ---

void VGame::onRegister() {
    if (!built_) build();
    fitRack();
    registerLayers();
    notifier->prepare();
    showAllPiles();
    endingDone_ = _endingAnim->completeSignal.connect([this] { onEndingComplete(); });
}

void VGame::onRemove() {
    endingDone_.disconnect();
    // A table left during the end-of-hand display must not carry it to the next table.
    if (_endingAnim->running()) _endingAnim->cancel();
    _endingAnim->removeFromParent();
    ending_ = false;
    lastWinner_ = Json();
    removeDraggingTile();
    // A throw still in flight belongs to this table: it lands before the piles are emptied.
    flights_->land();
    flights_->stopTake();
    cleanGameArea();
    for (auto& f : frames_) f->clean();
    activeFrame_ = nullptr;
    startingPlayers_.clear();
    flights_->clear();
    giftLayer_->removeChildren();
    doubles_->hide();
    giftSender->hide();
    menu_->hide();
}

// --- seats ---

int VGame::uiSeat(int serverSeat) const { return screenSeatOf(serverSeat, laidOutViewpoint_); }

VGame::Seating VGame::seating() const {
    const Seating now = seating_ ? seating_() : Seating{};
    return Seating::of(now.mySeat, now.ownerSeat);
}

int VGame::serverSeatAt(int ui) const {
    const auto screen = ScreenSeat::of(ui);
    return screen ? Seat::fromScreen(*screen, Seat::viewpointOr0(laidOutViewpoint_)).value() : -1;
}

UserFrame* VGame::frameAt(int ui) const { return ScreenSeat::valid(ui) && frames_[ui] ? frames_[ui].get() : nullptr; }

Pile* VGame::pileAt(int pile) const { return pile >= 0 && pile <= 3 && piles_[pile] ? piles_[pile].get() : nullptr; }

// Gives the top left corner a tile needs to lie in the frame's middle, not the middle itself. For
// a frame of 240 by 90 design units that is 120 - 36 = 84 to the right and 45 - 45 = 0 down. An
// unknown seat gives the zero point.
display::Point VGame::frameCentre(int ui) const {
    const auto* frame = frameAt(ui);
    if (!frame) return {};
    const float tileW = du(TILE_W), tileH = du(TILE_H);
    // Whole design units, as the flights were laid out.
    const float halfW = du(std::floor(toDesign(frame->width()) / 2)),
                halfH = du(std::floor(toDesign(frame->height()) / 2));
    return {frame->x + halfW - tileW / 2, frame->y + halfH - tileH / 2};
}

void VGame::updatePlayers(const TableSeats& seats, int myPosition, int ownerPosition, bool clean) {
    const Seating now = Seating::of(myPosition, ownerPosition);
    notifier->owner(now.owning());
    // Frames filled from another viewpoint would show players twice: start from empty frames.
    const int viewpoint = now.viewpoint();
    if (clean || viewpoint != laidOutViewpoint_)
        for (auto& f : frames_) f->clean();
    laidOutViewpoint_ = viewpoint;
    for (const int seat : seats.order()) {
        const int u = uiSeat(seat);
        frames_[u]->setPlayer(*seats.at(seat));
        frames_[u]->setOwner(seat == ownerPosition);
        frames_[u]->visible = true;
    }
    if (!UserInfo::gameIsActive && now.owning()) notifier->updateState(NotifierState::WAITING_PLAYERS);
}

void VGame::ownerChanged(int newPos) {
    if (!Seat::valid(newPos)) return;
    const Seating now{seating().mySeat, newPos};
    notifier->owner(now.owning());
    // A watcher sees the table from the owner's seat: the frames follow the new owner at once,
    // so a departure or a sit that follows finds the right frame.
    if (now.mySeat == -1 && newPos != laidOutViewpoint_) remapFrames(newPos);
}

void VGame::remapFrames(int viewpoint) {
    std::vector<TablePlayer> seated;
    for (auto& f : frames_)
        if (f->player()) seated.push_back(*f->player());
    for (auto& f : frames_) f->clean();
    laidOutViewpoint_ = viewpoint;
    for (auto& player : seated) {
        const int u = uiSeat(player.pos);
        if (u >= 0) frames_[u]->setPlayer(std::move(player));
    }
    activeFrame_ = nullptr;
}

void VGame::playerLeft(int pos, bool inGame) {
    if (!Seat::valid(pos)) {
        logger.error("Exception at playerLeft! seat " + std::to_string(pos));
        return;
    }
    // The frame that shows the player of that seat; by the mapping when none does.
    UserFrame* frame = nullptr;
    for (auto& f : frames_)
        if (f->player() && f->player()->pos == pos) frame = f.get();
    if (!frame) frame = frameAt(uiSeat(pos));
    if (!frame) return;
    if (frame == activeFrame_) activeFrame_ = nullptr;
    frame->clean(inGame);
}

// Goes through all four frames, so at most one ring is left showing. A seat outside 0-3 maps to
// -1, which matches no frame: all rings go dark and activeFrame_ stays null.
void VGame::turnChanged(int currentPlayerPos, bool /*isQuick*/) {
    const int u = uiSeat(currentPlayerPos);
    activeFrame_ = nullptr;
    for (int i = 0; i < 4; ++i) {
        if (i == u) {
            frames_[i]->activate();
            activeFrame_ = frames_[i].get();
        } else {
            frames_[i]->deactivate();
        }
    }
}

void VGame::updateProgress(double progress) {
    if (activeFrame_) activeFrame_->updateProgress(progress);
}

// Takes the cost off each seated player's shown balance, so 500 with a cost of 100 becomes 400.
// Each call subtracts again, so it must run once per payment.
void VGame::reduceGameCostFromAllPlayers(double gameCost, const std::string& /*fbId*/) {
    for (auto& f : frames_)
        if (!f->isEmpty()) f->updateBalance(-gameCost);
}

void VGame::updateGameSettings(double cost, double chestAmount, bool isQuick, bool isGostergeli, int turnCount,
                               int currentTurn, bool isSecure) {
    // A table counts as multi-hand from two turns up; a count of 1 or less is a single hand.
    multiHand_ = turnCount > 1;
    turnCount_ = turnCount;
    currentTurn_ = currentTurn;
    secure_ = isSecure;
    costText_->setText(UIUtils::currencyWithM(cost, 2));
    potText_->setText(UIUtils::currencyWithM(chestAmount, 2));
    optionsText_->setText(joinOptions(isGostergeli, isQuick, isSecure));
}

void VGame::updateRiskAmount(double riskAmount, int length) {
    potText_->setText(UIUtils::currencyWithM(riskAmount * length, 2));
}

}  // namespace okey
