/*
 * Plays the end of a hand as a chain of steps, each started by the onComplete of the one before:
 * showWinner() launches the circle, then come pulse(), animateDarkener(), showPanel() and a timed
 * hold that calls sendCompleteSignal(). The nodes are built once and reused for later hands, so
 * showWinner() sets their texts, visibility and positions anew. stopChain() breaks the chain at
 * whichever step is pending; cancel() then ends silently, while sendCompleteSignal() emits.
 * running_ spans the time from showWinner() to either end.
 */
#include "views/game/EndingAnim.h"

#include <algorithm>
#include <cmath>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "game/GameLayers.h"
#include "models/UserInfo.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "utils/ScreenUtils.h"
#include "models/SoundManager.h"
#include "utils/UIUtils.h"
#include "views/game/EndingType.h"

namespace okey {

namespace display = platform::display;
using display::Ease;
using display::TweenProperty;

namespace {

// Design-unit layout of the panel (its background is 620 x 300): the lines are centred on the
// panel, with as much room on their right as the finishing tile takes on their left.
constexpr float TEXT_LEFT = 140, TEXT_WIDTH = 620 - 2 * TEXT_LEFT;
constexpr float TILE_LEFT = 50;

}  // namespace

EndingAnim::EndingAnim() {
    name = "endingAnim";
    connections_ += connect(display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        // showWinner() may have built the parts already, before the node reached the stage.
        if (e.target() == this && !built_) build();
    });
    connections_ += connect(display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() != this) return;
        // A table left mid-animation: nothing of this hand may reach the next table.
        if (running_) cancel();
        // Cleared even when no animation is running, so the last winner's texts do not stay
        // behind; the fields are null if build() has not run.
        for (auto* t : {name_.get(), chips_.get(), type_.get()})
            if (t) t->setText({});
    });
}

// Pending callbacks capture this, so they have to leave the juggler before the object goes.
EndingAnim::~EndingAnim() { stopChain(); }

void EndingAnim::build() {
    built_ = true;
    const auto s = screen();
    darkener_ = std::make_shared<display::Quad>(s.width, s.height, display::Color::rgb(0x000000));
    darkener_->name = "endingDarkener";
    darkener_->setPosition(s.left(), s.top());
    darkener_->visible = false;
    addChild(darkener_);

    panel_ = std::make_shared<display::Sprite>();
    panel_->name = "endingPanel";
    panel_->visible = false;
    addChild(panel_);
    plainBg_ = UIUtils::createImage(EndingType::look(EndingType::NORMAL).background, 0, 0);
    plainBg_->name = "endingBg";
    riskyBg_ = UIUtils::createImage(EndingType::look(EndingType::OKEY).background, 0, 0);
    riskyBg_->name = "endingBgRisky";
    riskyBg_->visible = false;
    panel_->addChild(plainBg_);
    panel_->addChild(riskyBg_);
    panel_->setPosition((Constants::STAGE_WIDTH - plainBg_->width()) / 2,
                        (Constants::STAGE_HEIGHT - plainBg_->height()) / 2);

    // The four lines share one left edge and width and stack downwards: the name takes 38 to 102,
    // the chips 102 to 166, the type 172 to 214, and the last line starts at 214.
    auto line = [&](const char* nm, bool large, float y, float h, int size, std::uint32_t colour) {
        auto tf = large ? UIUtils::createTextField(TEXT_WIDTH, h, TEXT_LEFT, y, size, colour)
                        : UIUtils::createTextFieldThin(TEXT_WIDTH, h, TEXT_LEFT, y, size, colour);
        tf->name = nm;
        tf->setAutoScale(true);
        tf->setWordWrap(false);
        panel_->addChild(tf);
        return tf;
    };
    name_ = line("endingName", true, 38, 64, 46, 0xFFFFFF);
    chips_ = line("endingChips", true, 102, 64, 46, 0xFFD23F);
    type_ = line("endingType", false, 172, 42, 30, 0xFFFFFF);
    won_ = line("endingWon", false, 214, 42, 30, 0xFFFFFF);
    won_->setText("Kazandı!");

    tile_ = std::make_shared<Tile>(-1);
    tile_->name = "endingTile";
    tile_->touchable = false;
    panel_->addChild(tile_);
    tile_->ensureLayers();
    // The tile's resting place, worked out once: showPanel() slides to it and cancel() restores
    // it. On a background 300 high, a tile 80 high would rest at (300 - 80) / 2 = 110.
    tileX_ = du(TILE_LEFT);
    tileY_ = (plainBg_->height() - tile_->height()) / 2;
    tile_->setPosition(tileX_, tileY_);

    circle_ = UIUtils::createImage("ending_anim_circle", 0, 0);
    circle_->name = "endingCircle";
    // With the pivot in the middle, the pulse grows evenly around the winner's picture, and
    // setPosition() places the circle's centre.
    circle_->pivotX = circle_->width() / 2;
    circle_->pivotY = circle_->height() / 2;
    circle_->visible = false;
    addChild(circle_);
}

// Callers set the goal, delay and onComplete on the returned tween after it has joined the
// juggler. Without a juggler the tween is still returned, but nothing advances it.
std::shared_ptr<display::Tween> EndingAnim::tween(const std::shared_ptr<display::Node>& target, double seconds,
                                                  Ease ease) {
    auto t = std::make_shared<display::Tween>(target, seconds, ease);
    if (auto* j = juggler()) j->add(t);
    return t;
}

// Removing the tweens also drops their onComplete, so no later step starts. The null checks cover
// a call before build(). The panel needs no entry, since it is switched by visible and not
// tweened.
void EndingAnim::stopChain() {
    auto* j = juggler();
    if (!j) return;
    for (auto* n : {static_cast<display::Node*>(circle_.get()), static_cast<display::Node*>(darkener_.get()),
                    static_cast<display::Node*>(tile_.get())})
        if (n) j->removeTweens(*n);
    if (hold_) j->remove(*hold_);
    hold_.reset();
}

void EndingAnim::showWinner(int uiPos, const std::string& uid, const std::string& name, double won, int endType,
                            int thrownTile) {
    if (!built_) build();
    // A call during a running animation restarts it; the interrupted one sends no completion of
    // its own.
    stopChain();
    running_ = true;

    tile_->setId(TileValue::isTileId(thrownTile) ? thrownTile : TileValue::BLANK);
    // The same Tile serves later hands, so a flip or rotation must not carry over.
    tile_->removeFlip();
    tile_->rotation = 0;

    if (!EndingType::valid(endType)) logger.error("Exception at bgVisible.");
    const auto& look = EndingType::look(endType);
    // Chosen by comparing background names, so an end type that shares NORMAL's background gets
    // the plain one and the others get the risky one.
    const bool plain = look.background == EndingType::look(EndingType::NORMAL).background;
    plainBg_->visible = plain;
    riskyBg_->visible = !plain;

    // An empty uid does not count as the player's own win, even if UserInfo::fbId is empty too.
    const bool mine = !uid.empty() && uid == UserInfo::fbId;
    panel_->visible = false;
    name_->setText(mine ? "Tebrikler" : name);
    // NaN, infinity and negative amounts all become 0; the finite check covers infinity, which
    // would pass won > 0.
    chips_->setText(UIUtils::currency(std::isfinite(won) && won > 0 ? won : 0));
    type_->setText(mine ? look.mine : look.other);
    won_->setText("Kazandı!");
    won_->visible = true;
    if (mine) SoundManager::instance().playSound(look.sound);

    // The circle flies in from beyond the left edge to the middle of the winner's picture.
    const auto s = screen();
    // If the screen starts at -60 and the circle is 80 wide, the centre starts at -140 and the
    // right edge at -100, out of sight. A screen starting at 20 counts as 0, giving -80.
    const float startX = std::min(0.f, s.left()) - circle_->width();
    display::Point target{Constants::STAGE_WIDTH / 2.f, Constants::STAGE_HEIGHT / 2.f};
    float startY = target.y;
    if (auto* frame = GameLayers::getFrameAt(uiPos)) {
        // The frame has its own parent, so its corner goes through global coordinates into this
        // node's. The start takes the target's height, which makes the flight horizontal.
        const auto origin = globalToLocal(frame->localToGlobal({0, 0}));
        target = {origin.x + du(FRAME_PICTURE_CENTRE), origin.y + du(FRAME_PICTURE_CENTRE)};
        startY = target.y;
    } else {
        logger.error("No seat frame for the winner at " + std::to_string(uiPos));
    }
    circle_->setScale(1);
    circle_->setPosition(startX, startY);
    circle_->visible = true;
    darkener_->visible = false;

    // No step could run without a juggler, so the animation completes at once and the listener is
    // not left waiting.
    if (!juggler()) {
        logger.error("Error at animateDarkener");
        sendCompleteSignal();
        return;
    }
    auto flight = tween(circle_, CIRCLE_FLIGHT, Ease::EaseOutBack);
    flight->moveTo(target.x, target.y);
    flight->onComplete = [this] { pulse(); };
}

void EndingAnim::pulse() {
    // Visible but almost transparent, so the darkener takes touches from the pulse on without
    // darkening the table yet.
    darkener_->alpha = 0.001f;
    darkener_->visible = true;
    auto p = tween(circle_, SCALE_DELAY, Ease::Linear);
    p->delay = PULSE_DELAY;
    p->scaleTo(PULSE_SCALE);
    p->reverse = true;
    // PULSE_LEGS is 1.6 / 0.6 cut to 2: after the 0.4 s delay the circle grows to 1.5 in 0.6 s and
    // shrinks back in another 0.6 s.
    p->repeatCount = PULSE_LEGS;
    p->onComplete = [this] { animateDarkener(); };
}

void EndingAnim::animateDarkener() {
    circle_->visible = false;
    darkener_->alpha = 0.001f;
    darkener_->visible = true;
    auto fade = tween(darkener_, FADE_DURATION, Ease::EaseOut);
    fade->fadeTo(FADE_AMOUNT);
    fade->onComplete = [this] { showPanel(); };
}

void EndingAnim::showPanel() {
    circle_->visible = false;
    panel_->visible = true;
    // The tile comes in from beyond the left edge to its place on the panel.
    const float left = std::min(0.f, screen().left());
    // The tile is a child of the panel, so the panel's x is subtracted. With left at -60, a tile
    // 50 wide and the panel at 200, the local x is -310, which puts the tile's right edge exactly
    // at -60.
    tile_->setPosition(left - tile_->width() - panel_->x, tileY_);
    auto slide = tween(tile_, TILE_MOVE_DURATION, Ease::EaseOutBack);
    slide->moveTo(tileX_, tileY_);
    slide->onComplete = [this] {
        // The hold starts only when the tile has landed. Its handle is kept so that stopChain()
        // can remove it.
        if (auto* j = juggler()) hold_ = j->delayCall([this] { sendCompleteSignal(); }, HOLD);
    };
}

void EndingAnim::sendCompleteSignal() {
    if (built_) {
        stopChain();
        panel_->visible = false;
        darkener_->visible = false;
        circle_->visible = false;
    }
    // Cleared before the signal, so a listener sees running() as false and may start another
    // showing. A call before build() skips the hiding and still emits.
    running_ = false;
    completeSignal.emit();
}

void EndingAnim::cancel() {
    if (!built_) return;
    stopChain();
    running_ = false;
    panel_->visible = false;
    darkener_->visible = false;
    circle_->visible = false;
    // The slide may have been cut half-way, so the tile goes back to its place on the panel.
    tile_->setPosition(tileX_, tileY_);
}

std::string EndingAnim::nameText() const { return name_ ? name_->text() : std::string(); }
std::string EndingAnim::chipsText() const { return chips_ ? chips_->text() : std::string(); }
std::string EndingAnim::typeText() const { return type_ ? type_->text() : std::string(); }
std::string EndingAnim::wonLabel() const { return won_ && won_->visible ? won_->text() : std::string(); }

// Tells which of the two images is visible, so a risky ending gives OKEY's background name
// whatever its own end type; before build() the result is empty.
std::string EndingAnim::backgroundShown() const {
    if (!built_) return {};
    return plainBg_->visible ? EndingType::look(EndingType::NORMAL).background
                             : EndingType::look(EndingType::OKEY).background;
}

}  // namespace okey
