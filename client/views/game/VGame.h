#pragma once
// The table screen: four seat frames placed relative to the player, four discard piles, the
// middle (indicator, deck, tiles left), the rack, the cost and pot, the options line, the buttons,
// the layers for flying tiles and gifts and the drag layer. Made once for the run and entered in
// GameLayers at its first registration; the game model and the tiles call it through there, the
// mediator on the model's events. It answers only through its signals.
//
// The view keeps the layout, the seats and the open and close (VGame.cpp) and hands its work to
// parts with one job each: the move rules (game/MoveRules, carried out in VGameMoves.cpp), the
// tile flights (TileFlights, driven from VGamePiles.cpp with the piles and the middle), and the
// displays of VGameDisplays.cpp: the end of a hand (HandEnding), going double (DoubleDisplay)
// and the shown indicator (IndicatorWiggle).
#include <array>
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ITableView.h"
#include "objects/Seat.h"
#include "objects/TableSeats.h"
#include "game/Istaka.h"
#include "game/MoveRules.h"
#include "game/Tile.h"
#include "game/TileRotater.h"
#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/log/RLogger.h"
#include "ui/View.h"
#include "views/chat/ChatBadge.h"
#include "views/game/DoubleDisplay.h"
#include "views/game/EndingAnim.h"
#include "views/game/GameAlert.h"
#include "views/game/GameConstants.h"
#include "views/game/GameMenu.h"
#include "views/game/GiftSender.h"
#include "views/game/IndicatorWiggle.h"
#include "views/game/Notifier.h"
#include "views/game/Pile.h"
#include "views/game/ThrownTileViewer.h"
#include "views/game/TileFlights.h"
#include "views/game/UserFrame.h"

namespace platform::ui {
class Button;
}

namespace okey {

class VGame : public View, public ITableView {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* OPTION_GOSTERGELI = "Göstergeli";
    static constexpr const char* OPTION_QUICK = "Seri";
    static constexpr const char* OPTION_SECURE = "2/4 Kişi";

    static constexpr const char* ALERT_HAS_15 = MoveRules::ALERT_HAS_15;
    static constexpr const char* ALERT_NOT_YOUR_TURN = MoveRules::ALERT_NOT_YOUR_TURN;
    static constexpr const char* ALERT_TAKE_FIRST = MoveRules::ALERT_TAKE_FIRST;
    static constexpr const char* ALERT_TAKEN_TILE = MoveRules::ALERT_TAKEN_TILE;
    static constexpr const char* ALERT_NOT_FINISHED = MoveRules::ALERT_NOT_FINISHED;

    static constexpr double THROW_FLIGHT_TIME = TileFlights::THROW_TIME;
    static constexpr double DRAW_FLIGHT_TIME = TileFlights::DRAW_TIME;
    static constexpr double TAKE_FLIGHT_TIME = TileFlights::TAKE_TIME;

    VGame();
    ~VGame() override;

    // --- open and close (the mediator) ---
    void onRegister();
    void onRemove();

    // --- seats and table info ---
    void updatePlayers(const TableSeats& seats, int myPosition, int ownerPosition, bool clean = false);
    void ownerChanged(int newPos);
    void playerLeft(int pos, bool inGame);
    void turnChanged(int currentPlayerPos, bool isQuick);
    void updateProgress(double progress);
    void reduceGameCostFromAllPlayers(double gameCost, const std::string& fbId);
    void updateGameSettings(double cost, double chestAmount, bool isQuick, bool isGostergeli, int turnCount,
                            int currentTurn, bool isSecure);
    void updateRiskAmount(double riskAmount, int length);

    // Screen seat of a server seat by the current mapping; -1 for a seat outside 0-3.
    int uiSeat(int serverSeat) const;
    // The server seat a frame stands for, by the mapping its players were laid out with.
    int serverSeatAt(int uiSeat) const;
    UserFrame* frameAt(int uiSeat) const;
    Pile* pileAt(int pile) const;

    // --- piles and middle (the model, the mediator) ---
    void initIstaka() override;
    void cleanGameArea() override;
    void prepareForNewGame() override;
    void initGame() override;
    void addTileToPile(const TilePtr& tile, int fromUiPos, int pileId, bool animated) override;
    void tileTakenFromMidBy(int pos) override;
    void tileTakenFrom(int fromPile, int takerPos) override;
    void tileThrown(int tileId) override;
    void updateRemainingTiles() override;
    void restoreGroundTiles(const std::vector<std::vector<int>>& ground, int ownerSeat, int mySeat,
                            const TableSeats& seats) override;
    void hideEmptyFrames();
    void showAllPiles();

    // --- the client's move rules (the tile gesture, the model) ---
    void dealHand(const std::vector<int>& tileIds) override;
    void turnCame(bool vibrate) override;
    TakingResult canTake() override;
    ThrowingResult canThrow() override;
    void returnTileBackMid(const TilePtr& tile) override;
    void tileTakenFromMid(int tileId) override;
    void removeMidTakableTile() override;
    void disableLeftTouch() override;
    void takeTileFromLeft(const TilePtr& tile) override;
    void throwTile(const TilePtr& tile) override;
    void checkComplete(const TilePtr& tile) override;
    void gosterge(int tileId) override;
    void putTileBackToPrevPosition(const TilePtr& tile, bool animated = true) override;
    void showRotater(const TilePtr& tile) override;

    // --- displays (the mediator) ---
    void showAlert(const std::string& message);
    void showBalloon(const std::string& text, int uiPos);
    void hasUnread(int unreadCount);
    void myTurn();
    void gameStarted(int currentPos, bool isQuick, int turnCount, int currentTurn, bool isSpectator = false);
    void updateNotifier(int numPlayers);
    void resetCounter(int playerCount);
    void hideNotifier();
    void updateDoubleStatus(int pos, bool meDouble);
    void showGosterge(int userPos, bool updateChips, double reward);
    void showGostergeAnim();
    void showGiftWindow(int uiPos, const TablePlayer& receiver);
    void giftSent(int giftId, const std::string& senderUID, const std::string& receiverUID);
    void gameEnded(bool isOwner, const Json& winner, double winnerChips, double gameCost, int playerCount,
                   bool isDouble, bool riskWon, int thrownTile, double riskAmount);
    // The deck ran out: the hand ends for everyone with no winner.
    void noTilesLeft();
    void playersLeftAlone(int playerCount);
    void removeDraggingTile();
    void updateMyChips(double chips);
    std::vector<TablePlayer> getSittingPlayers() const override;
    std::array<std::string, 4> formReportingUsers() const override;

    // --- signals ---
    platform::core::Signal<> leaveGameSignal;
    platform::core::Signal<int> throwSignal;
    platform::core::Signal<int> takeSignal;  // 1 the deck, 0 the left pile
    platform::core::Signal<int> gostergeSignal;
    platform::core::Signal<> doubleSignal;
    platform::core::Signal<const TilePtr&, const Json&> completeCheckSignal;  // the finishing tile, the groups
    platform::core::Signal<> endedAnimSignal;

    // The parts whose own signals the mediator attaches to.
    std::shared_ptr<Notifier> notifier;
    std::shared_ptr<GiftSender> giftSender;
    std::shared_ptr<EndingAnim> _endingAnim;

    // Where the player and the table's owner sit, as the model holds it now: the player's seat
    // -1 while watching, the owner's 0 while none is known. The mediator gives the source; the
    // view keeps no copy of its own.
    struct Seating {
        int mySeat = -1;
        int ownerSeat = 0;
        // Numbers that are no seat read as watching, and as no owner known.
        static Seating of(int me, int owner) { return {Seat::valid(me) ? me : -1, Seat::valid(owner) ? owner : 0}; }
        bool owning() const { return mySeat != -1 && mySeat == ownerSeat; }
        int viewpoint() const { return mySeat == -1 ? ownerSeat : mySeat; }
    };
    void seatingFrom(std::function<Seating()> source) { seating_ = std::move(source); }

    // --- reads for the mediator and tests ---
    int mySeat() const { return seating().mySeat; }
    int ownerSeat() const { return seating().ownerSeat; }
    bool ending() const { return ending_; }
    // The hand's throws; none before the first hand's start.
    const std::shared_ptr<std::vector<int>>& thrownTiles() const { return thrownTiles_; }
    const std::string& lastAlert() const { return lastAlert_; }
    const TilePtr& offeredDrawTile() const { return drawTile_; }
    int pickedTileId() const { return pickedTileId_; }
    platform::display::TextField& countText() const { return *countText_; }
    platform::display::TextField& costText() const { return *costText_; }
    platform::display::TextField& potText() const { return *potText_; }
    platform::display::TextField& optionsText() const { return *optionsText_; }
    platform::display::Sprite& gostergeHolder() const { return *gostergeHolder_; }
    platform::ui::Button& doubleButton() const { return *doubleButton_; }
    platform::ui::Button& thrownTilesButton() const { return *thrownTilesButton_; }
    platform::ui::Button& chatButton() const { return *chatButton_; }
    platform::ui::Button& menuButton() const { return *menuButton_; }
    ChatBadge& unreadBadge() const { return *unreadBadge_; }
    GameAlert& alert() const { return *alert_; }
    GameMenu& menu() const { return *menu_; }
    ThrownTileViewer* thrownTilesViewer() const { return doubles_ ? doubles_->viewer() : nullptr; }

    std::string_view kind() const override { return "VGame"; }

private:
    static inline const RLogger logger{"VGame"};

    // Layout helpers (VGame.cpp).
    void build();
    void buildTable();
    void buildFrames();
    void buildPiles();
    void buildInfo();
    void buildOverlays();
    void buildMiddle();
    void buildButtons();
    void registerLayers();
    void fitRack();
    platform::display::Point frameCentre(int uiSeat) const;
    Seating seating() const;
    // The frames filled again as seen from another viewpoint seat.
    void remapFrames(int viewpoint);

    void showCount(const std::string& text);

    // Move rules (VGameMoves.cpp): the verdicts of MoveRules carried out.
    template <typename Result>
    Result carryOut(const MoveRules::Verdict<Result>& verdict);
    void offerDrawTile();
    void dropDrawTile();
    void onDrawTakeStarted();
    void onDrawTakeEnded(const TilePtr& tile);
    // Built with the view's layers, before anything can ask for a move.
    Istaka& rack() const {
        assert(istaka_);
        return *istaka_;
    }

    // Displays (VGameDisplays.cpp).
    void onDoubleButton();
    void onThrownTilesButton();
    void onMenuAction(int action);
    void onEndingComplete();
    void setStartButtonEnabled(int numPlayers);

    bool built_ = false;
    std::function<Seating()> seating_;
    int laidOutViewpoint_ = 0;  // the viewpoint seat the frames were filled with
    bool ending_ = false;
    Json lastWinner_;
    UserFrame* activeFrame_ = nullptr;
    std::map<std::string, UserFrame*> startingPlayers_;
    bool multiHand_ = false;
    int turnCount_ = 0, currentTurn_ = 0;
    bool secure_ = false;
    std::shared_ptr<std::vector<int>> thrownTiles_;
    int pickedTileId_ = -1;
    platform::display::Point lastDragGlobal_;  // where the finishing tile lay when it left the display
    TilePtr drawTile_;
    std::string lastAlert_;

    // Layers and parts, bottom to top.
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Sprite> dropLayer_;
    std::array<std::shared_ptr<platform::display::Image>, 4> pileBackgrounds_;
    std::shared_ptr<platform::display::Quad> throwArea_;
    std::shared_ptr<platform::display::Sprite> frameLayer_;
    std::array<UserFramePtr, 4> frames_;
    IstakaPtr istaka_;
    std::shared_ptr<platform::display::Sprite> pileLayer_;
    std::array<PilePtr, 4> piles_;
    std::shared_ptr<platform::display::Sprite> infoLayer_;
    std::shared_ptr<platform::display::TextField> costText_, potText_;
    std::shared_ptr<platform::display::Sprite> middle_;
    std::shared_ptr<platform::display::Sprite> gostergeHolder_, wiggleHolder_;
    std::shared_ptr<platform::ui::Button> deck_;
    std::shared_ptr<platform::display::Sprite> endingLayer_;
    std::shared_ptr<platform::display::Quad> countPlate_;
    std::shared_ptr<platform::display::TextField> countText_, optionsText_;
    std::shared_ptr<platform::display::Sprite> buttonsLayer_;
    std::shared_ptr<platform::ui::Button> menuButton_, chatButton_, doubleButton_, thrownTilesButton_;
    std::shared_ptr<ChatBadge> unreadBadge_;
    std::shared_ptr<platform::display::Sprite> animateLayer_, giftLayer_;
    std::shared_ptr<TileRotater> rotater_;
    std::shared_ptr<GameAlert> alert_;
    std::shared_ptr<GameMenu> menu_;
    platform::core::Connection endingDone_;
    std::shared_ptr<platform::display::Sprite> dragLayer_;

    std::unique_ptr<TileFlights> flights_;
    std::unique_ptr<IndicatorWiggle> wiggle_;
    std::unique_ptr<DoubleDisplay> doubles_;
    platform::core::ConnectionBag drawTileListeners_;
};

}  // namespace okey
