/*
 * Lets the player pick a stake and options for a new table and emits them as one request. Each
 * opening resets the options and derives the slider's range, start value and step from the room's
 * bounds and the player's chips. Moving the slider then updates both the shown stake and the step.
 * OK checks the stake against the room's own bounds, kept apart from the slider's because the
 * slider may be capped.
 */
#include "views/creategame/VCreateGame.h"

#include <algorithm>
#include <cmath>

#include "constants/ViewKeys.h"
#include "models/UserInfo.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ToggleButton.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

VCreateGame::VCreateGame() = default;
VCreateGame::~VCreateGame() = default;

// Up to a maximum of 1,000,000 the step is half the minimum: a minimum of 100,000 gives 50,000. On
// longer sliders 600,000 steps by 50,000, 3,000,000 by 500,000 and 8,000,000 by 1,000,000; exactly
// 1,000,000 and 5,000,000 take the middle step. The negated test also sends a NaN maximum to the
// first case.
double VCreateGame::stepFor(double value, double sliderMin, double sliderMax) {
    if (!(sliderMax > LOW_STEP_BELOW)) return sliderMin / 2;
    if (value < LOW_STEP_BELOW) return LOW_STEP;
    if (value > HIGH_STEP_ABOVE) return HIGH_STEP;
    return MID_STEP;
}

void VCreateGame::build() {
    built_ = true;
    background_ = UIUtils::createPopupBg();
    background_->name = "createGameBackdrop";
    addChild(background_);  // takes the touches that miss the controls: they do nothing

    title_ = UIUtils::createTextField(600, 60, 0, 0, 44, 0xFFE26F);
    title_->setText("MASA ÜCRETİ");
    addChild(title_);
    cost_ = UIUtils::createTextField(600, 70, 0, 0, 56, 0xFFFFFF);
    cost_->name = "createGameCost";
    cost_->setAutoScale(true);
    cost_->setWordWrap(false);
    addChild(cost_);

    track_ = UIUtils::createImage("slider_track", 0, 0);
    track_->touchable = false;
    addChild(track_);
    slider_ = std::make_shared<platform::ui::Slider>();
    slider_->name = "createGameSlider";
    slider_->minimumTrack().styleNames.emplace_back(KestrovaTheme::SLIDER_TRACK);
    slider_->maximumTrack().styleNames.emplace_back(KestrovaTheme::SLIDER_TRACK);
    slider_->setSize(du(600), du(60));
    connections_ += slider_->changed.connect([this] { valueChanged(); });
    addChild(slider_);

    auto check = [this](const char* label, const char* name) {
        auto c = std::make_shared<platform::ui::Check>(label);
        c->name = name;
        c->styleNames.emplace_back(KestrovaTheme::CHECK_DEFAULT);
        addChild(c);
        return c;
    };
    quick_ = check("Seri Oyun", "createGameQuick");
    gosterge_ = check("Göstergeli", "createGameGosterge");
    secure_ = check("2 veya 4 Kişi", "createGameSecure");
    divider_ = UIUtils::createImage("divider_vertical_down", 0, 0);
    divider_->touchable = false;
    divider_->setHeight(du(130));
    addChild(divider_);

    ok_ = UIUtils::createButton("create_game_btn_ok", 0, 0);
    ok_->name = "createGameOk";
    connections_ += ok_->triggered.connect([this] { okTapped(); });
    addChild(ok_);
    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "createGameClose";
    connections_ += close_->triggered.connect([] { ViewManager::instance().closeView(ViewKeys::CREATE_GAME); });
    addChild(close_);
}

// Top to bottom in the middle of the screen: title, stake, slider, options, OK.
void VCreateGame::layout() {
    const auto s = screen();
    const float cx = s.x + s.width / 2;
    background_->setPosition(s.x, s.y);
    background_->setWidth(s.width);
    background_->setHeight(s.height);
    title_->setPosition(cx - title_->width() / 2, s.y + du(70));
    cost_->setPosition(cx - cost_->width() / 2, s.y + du(140));
    slider_->validate();
    slider_->setPosition(cx - slider_->width() / 2, s.y + du(240));
    // Centred on the slider in both directions, so the slider has to be validated and placed
    // first.
    track_->setPosition(cx - track_->width() / 2, slider_->y + (slider_->height() - track_->height()) / 2);
    for (auto* c : {quick_.get(), gosterge_.get(), secure_.get()}) c->validate();
    quick_->setPosition(cx - du(250), s.y + du(340));
    secure_->setPosition(cx - du(250), s.y + du(410));
    gosterge_->setPosition(cx + du(110), s.y + du(340));
    divider_->setPosition(cx + du(75), s.y + du(330));
    ok_->setPosition(cx - ok_->width() / 2, s.y + du(500));
    UIUtils::positionTopRight(*close_, 20, 20);
}

void VCreateGame::onRegister(double roomMin, double roomMax) {
    if (!built_) build();
    layout();
    roomMin_ = roomMin;
    roomMax_ = roomMax;
    quick_->setSelected(false);
    gosterge_->setSelected(false);
    secure_->setSelected(false);
    // The NaN bounds are already stored, so okTapped() refuses every stake as well.
    if (std::isnan(roomMin) || std::isnan(roomMax)) {
        slider_->setRange(0, 0);
        slider_->setValue(0);
        slider_->setEnabled(false);
        cost_->setText("");
        return;
    }
    slider_->setEnabled(true);
    double lo = roomMin, hi = roomMax;
    if (roomMax > SLIDER_CAP) {
        hi = SLIDER_CAP;
        // Never below the room's own minimum: a stake under it could be chosen but never sent.
        lo = std::clamp(roomMin, CAPPED_MINIMUM, SLIDER_CAP);
    }
    slider_->setRange(lo, hi);
    // The start is the middle of the range or a tenth of the player's chips, whichever is less.
    // From 100,000 to 900,000 the middle is 500,000, but 3,000,000 chips bring it down to 300,000.
    double start = (slider_->minimum() + slider_->maximum()) / 2;
    const double tenth = UserInfo::myChips / CHIPS_DIVISOR;
    if (tenth < start) start = tenth;
    // Half the minimum serves while the start value is set; the step rule needs that value, so it
    // is applied last.
    slider_->setStep(slider_->minimum() / 2);
    slider_->setValue(start);  // kept within the bounds by the slider
    cost_->setText(UIUtils::currency(slider_->value()));
    slider_->setStep(stepFor(slider_->value(), slider_->minimum(), slider_->maximum()));
}

void VCreateGame::valueChanged() {
    slider_->setStep(stepFor(slider_->value(), slider_->minimum(), slider_->maximum()));
    // Cut to whole chips just as okTapped() does, so the player sees the stake that is sent.
    cost_->setText(UIUtils::currency(std::trunc(slider_->value())));
}

void VCreateGame::okTapped() {
    const double cost = std::trunc(slider_->value());
    if (!(cost >= roomMin_ && cost <= roomMax_)) return;  // NaN bounds never pass
    // The stake goes out twice, as cost and as risk amount, with a turn count of 1. The options
    // are all bool, so the compiler would not notice a swap.
    createSignal.emit(cost, cost, quick_->isSelected(), secure_->isSelected(), 1, gosterge_->isSelected());
}

void VCreateGame::onRemove() {
    // The field does not exist until the first build.
    if (cost_) cost_->setText("");
}

}  // namespace okey
