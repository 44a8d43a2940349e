/*
 * Runs the sliding in-game menu and its five buttons. Three of them only emit an action through
 * clickSignal and leave the menu open for the listener to deal with; the two arranging ones work
 * on the rack directly and then call hide. show and hide each drop the slide in progress before
 * starting their own, so at most one slide moves the menu at a time.
 */
#include "views/game/GameMenu.h"

#include "constants/AppConstants.h"
#include "constants/MyFonts.h"
#include "game/GameLayers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "views/game/MenuActions.h"

namespace okey {

namespace display = platform::display;

namespace {

// Without a running Runtime the design origin, 0, stands in for the screen's edge.
float screenTop() {
    auto* rt = platform::core::Runtime::current();
    return rt ? rt->stage().screenTop() : 0;
}

float screenLeft() {
    auto* rt = platform::core::Runtime::current();
    return rt ? rt->stage().screenLeft() : 0;
}

constexpr std::uint32_t ITEM_COLOUR = 0xFFFFFF;
constexpr std::uint32_t WARNING_COLOUR = 0xFF7A5C;
// Design units: the items under one another on the 300 x 250 panel.
constexpr float ITEM_LEFT = 10, ITEM_TOP = 8, ITEM_STEP = 47;

}  // namespace

GameMenu::GameMenu(std::weak_ptr<Istaka> rack) : rack_(std::move(rack)) {
    name = "gameMenu";
    background_ = UIUtils::createImage("game_menu_bg", 0, 0);
    background_->name = "gameMenuBg";
    addChild(background_);
    // The index ties together the Item enum, LABELS and the position, so all three must keep the
    // same order. Item 4 lands at 8 + 4 * 47 = 196.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto button =
            UIUtils::createButton("game_menu_item_bg", ITEM_LEFT, ITEM_TOP + ITEM_STEP * static_cast<float>(i));
        button->name = std::string("gameMenuItem") + std::to_string(i);
        button->setLabel(LABELS[i]);
        button->setLabelFormat({MyFonts::LATO_BLACK, du(26), i == ITEM_BUG ? WARNING_COLOUR : ITEM_COLOUR});
        button->setDownScale(1);
        button->setDisabledAlpha(0.35f);
        addChild(button);
        items_[i] = button;
    }
    connections_ += items_[ITEM_HIDE]->triggered.connect([this] { clickSignal.emit(MenuActions::HIDE); });
    connections_ += items_[ITEM_LEAVE]->triggered.connect([this] { clickSignal.emit(MenuActions::LEAVE); });
    connections_ += items_[ITEM_SERI]->triggered.connect([this] { arrange(false); });
    connections_ += items_[ITEM_DOUBLE]->triggered.connect([this] { arrange(true); });
    connections_ += items_[ITEM_BUG]->triggered.connect([this] { clickSignal.emit(MenuActions::BUG_REPORT); });
}

GameMenu::~GameMenu() { stopSlide(); }

// The offset of 250 equals the panel's height, so the hidden panel ends just at the screen's top
// edge.
float GameMenu::hiddenY() const { return screenTop() - du(HIDDEN_OFFSET); }
float GameMenu::shownY() const { return screenTop(); }

void GameMenu::initHidden() {
    stopSlide();
    visible = false;
    x = screenLeft();
    y = hiddenY();
    // The arranging buttons stay disabled until gameStarted(true) enables them.
    setArrangeable(false);
}

void GameMenu::stopSlide() {
    if (auto* j = juggler()) j->removeTweens(*this);
}

void GameMenu::show() {
    stopSlide();
    // The slide starts from above the edge even if the menu was open or half-way out.
    y = hiddenY();
    visible = true;
    auto* j = juggler();
    if (!j) {
        y = shownY();
        return;
    }
    slide_ = std::make_shared<display::Tween>(ptr(), SHOW_TIME, display::Ease::EaseOut);
    slide_->animate(display::TweenProperty::Y, shownY());
    j->add(slide_);
}

void GameMenu::hide() {
    stopSlide();
    auto* j = juggler();
    if (!j) {
        y = hiddenY();
        visible = false;
        return;
    }
    slide_ = std::make_shared<display::Tween>(ptr(), HIDE_TIME, display::Ease::EaseIn);
    slide_->animate(display::TweenProperty::Y, hiddenY());
    // Hidden only once the slide has ended, so the way out can be seen. If show comes first,
    // stopSlide removes this tween and its callback cannot hide the reopened menu.
    slide_->onComplete = [this] { visible = false; };
    j->add(slide_);
}

void GameMenu::gameStarted(bool playing) { setArrangeable(playing); }

void GameMenu::gameEnded() { setArrangeable(false); }

void GameMenu::setArrangeable(bool on) {
    items_[ITEM_SERI]->setEnabled(on);
    items_[ITEM_DOUBLE]->setEnabled(on);
}

void GameMenu::arrange(bool byPairs) {
    IstakaPtr rack = rack_.lock();
    // The rack is held weakly, so it may be gone by now; the shared one then takes its place. If
    // there is none either, the press just closes the menu.
    if (!rack) rack = GameLayers::istaka;
    if (rack) {
        if (byPairs) rack->alignDouble();
        else rack->alignSeri();
    }
    hide();
}

}  // namespace okey
