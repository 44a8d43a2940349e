/*
 * Shows what the table waits for between hands and runs two countdowns on one timer: the automatic
 * start and the pause after a hand. updateState() picks the text, button and background, then
 * shakes the panel. postGame_ and auto_ say what the timer is counting for; tick() and
 * timerEnded() read them, with the pause taking precedence, and the end of a countdown goes out as
 * controlSignal or startSignal. The timer is listened to while the notifier is on the stage, and a
 * countdown started earlier is picked up from there.
 */
#include "views/game/Notifier.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "models/UserInfo.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "views/game/NotifierState.h"

namespace okey {

namespace display = platform::display;

namespace {

constexpr std::uint32_t DARK_TEXT = 0x3B2600;   // on the yellow start button
constexpr std::uint32_t LIGHT_TEXT = 0xFFFFFF;  // on the dark background

}  // namespace

Notifier::Notifier() {
    name = "notifier";
    build();  // made with the table's layers, once the assets are there
    connections_ += connect(display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) onAdded();
    });
    connections_ += connect(display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) onRemoved();
    });
}

Notifier::~Notifier() {
    // The tween's onComplete captures `this`, so it has to leave the juggler before the object
    // goes.
    if (auto* j = juggler(); j && shake_) j->remove(*shake_);
}

void Notifier::build() {
    background_ = UIUtils::createImage("notifier_inform_bg", 0, 0);
    background_->name = "notifierBg";
    background_->touchable = false;
    addChild(background_);
    // The resting place: shake() measures its offset from here and stopShake() returns to it.
    backgroundX_ = background_->x;

    const float w = background_->width(), h = background_->height();
    startButton_ = UIUtils::createButton("notifier_start_bg", 0, 0);
    startButton_->name = "notifierStart";
    startButton_->setDownScale(1);  // the text on it does not shrink with it
    startButton_->validate();
    startButton_->setPosition((w - startButton_->width()) / 2, (h - startButton_->height()) / 2);
    startButton_->visible = false;
    addChild(startButton_);
    connections_ += startButton_->triggered.connect([this] { startSignal.emit(); });

    text_ = std::make_shared<display::TextField>(w, h, FIRST_TEXT, MyFonts::LATO_BLACK, du(28),
                                                 display::Color::rgb(LIGHT_TEXT));
    text_->name = "notifierText";
    text_->touchable = false;
    text_->setAutoScale(true);
    addChild(text_);

    x = (Constants::STAGE_WIDTH - w) / 2;
    y = du(DESIGN_Y);
}

// The old listeners are dropped first so a second arrival cannot connect them twice. The stored
// state is then applied again, which redraws the panel.
void Notifier::onAdded() {
    timerListeners_.clear();
    timerListeners_ += timer_.ticked.connect([this] { tick(); });
    timerListeners_ += timer_.completed.connect([this] { timerEnded(); });
    updateState(state_);
}

void Notifier::onRemoved() {
    timerListeners_.clear();
    stopShake();
    // stopShake() drops the tween whose onComplete would have turned touch back on, so that is
    // done here.
    touchable = true;
}

void Notifier::prepare() {
    postGame_ = false;
    auto_ = false;
}

void Notifier::updateState(int state) {
    // Stored even while a hand is active, so onAdded() and resetCounter() can show it later.
    state_ = state;
    if (UserInfo::gameIsActive) {
        logger.error("Entered updateState in gameActive");
        return;
    }
    switch (state) {
        case NotifierState::WAITING_PLAYERS:
            setText("Diğer Oyuncular Bekleniyor...");
            startButton_->visible = false;
            background_->visible = true;
            postGame_ = false;
            break;
        case NotifierState::CAN_START_GAME:
            background_->visible = false;
            startButton_->visible = true;
            // During the pause the button is visible but disabled, and its text is the countdown:
            // after 2 of 6 ticks it reads 6 - 2 = 4.
            if (postGame_) {
                setText(countdownText(timer_.repeatCount() - timer_.currentCount()));
                startButton_->setEnabled(false);
            } else {
                setText("OYUNU BAŞLAT");
                startButton_->setEnabled(true);
            }
            break;
        case NotifierState::WAITING_OWNER_TO_START:
            setText("Oyun Kurucunun Oyunu Başlatması Bekleniyor...");
            startButton_->visible = false;
            background_->visible = true;
            postGame_ = false;
            break;
        // Unlike the two waiting states, this one leaves postGame_ alone, so a running pause
        // writes its countdown again on the next tick.
        case NotifierState::NOT_SITTING:
            setText("Boş bir yere oturunuz.");
            startButton_->visible = false;
            background_->visible = true;
            break;
        default: logger.error("Invalid state came. State: " + std::to_string(state)); break;
    }
    // The texts above were laid out before or after the button's visibility changed, depending on
    // the case; this lays them out again for the final one.
    applyTextColour();
    visible = true;
    shake();
}

void Notifier::startAuto(bool asOwner) {
    owner_ = asOwner;
    auto_ = true;
    timer_.reset();
    // postGame() may have left the shared timer at 6 counts.
    timer_.setRepeatCount(AUTO_START_SECONDS);
    // The automatic start's own words for the full count, even over a pause: the pause's text
    // comes back with the first tick.
    setText(owner_ ? "Oyunu " + std::to_string(AUTO_START_SECONDS) +
                         " saniye içinde başlatmazsanız, oyun otomatik başlayacaktır."
                   : "Oyun " + std::to_string(AUTO_START_SECONDS) + " saniye içinde otomatik başlayacaktır.");
    timer_.start();
}

// Leaves auto_ and the shown text as they are; resetCounter() is the call that also clears the
// flag and restores the state's text.
void Notifier::stopAutoStart() { timer_.reset(); }

void Notifier::resetCounter(int /*playerCount*/) {
    // The pause has to run to its end, because its completion enables the button and emits
    // controlSignal.
    if (postGame_) return;
    // Read before reset(), which stops the timer.
    const bool wasCounting = timer_.running();
    timer_.reset();
    auto_ = false;
    // A countdown stopped here must not stay on show as if it were still going.
    if (wasCounting && !UserInfo::gameIsActive) {
        const std::string s = stateText();
        if (!s.empty()) setText(s);
    }
}

void Notifier::toggleStartable(bool enabled) { startButton_->setEnabled(enabled); }

// Takes the shared timer over from an automatic start that may be running. auto_ can stay set
// meanwhile, since postGame_ is tested first.
void Notifier::postGame() {
    postGame_ = true;
    startButton_->setEnabled(false);
    timer_.reset();
    timer_.setRepeatCount(POST_GAME_SECONDS);
    timer_.start();
}

// The order of the tests matters: with 0 remaining, a pause still reads "0 saniye", while an
// automatic start reads "Oyun başlıyor...". Example: 3 of 10 counts done gives 7.
std::string Notifier::countdownText(int remaining) const {
    const std::string n = std::to_string(remaining);
    if (postGame_) return "Yeni Oyun " + n + " saniye içinde hazır olacaktır.";
    if (remaining == 0) return "Oyun başlıyor...";
    if (owner_) return "Oyunu " + n + " saniye içinde başlatmazsanız, oyun otomatik başlayacaktır.";
    return "Oyun " + n + " saniye içinde otomatik başlayacaktır.";
}

std::string Notifier::stateText() const {
    switch (state_) {
        case NotifierState::WAITING_PLAYERS: return "Diğer Oyuncular Bekleniyor...";
        case NotifierState::CAN_START_GAME: return "OYUNU BAŞLAT";
        case NotifierState::WAITING_OWNER_TO_START: return "Oyun Kurucunun Oyunu Başlatması Bekleniyor...";
        case NotifierState::NOT_SITTING: return "Boş bir yere oturunuz.";
        default: return {};
    }
}

void Notifier::tick() {
    // Outside the pause a countdown is only shown while an automatic start is due: a pause
    // whose flag a waiting state cleared goes on silently instead of promising a start.
    if (!postGame_ && !auto_) return;
    setText(countdownText(timer_.repeatCount() - timer_.currentCount()));
}

void Notifier::timerEnded() {
    if (postGame_) {
        // Cleared before the signal, so a handler that calls updateState() or resetCounter() finds
        // the pause over. Otherwise the first would disable the button again and the second would
        // return early.
        postGame_ = false;
        startButton_->setEnabled(true);
        controlSignal.emit();
    } else if (auto_) {
        startSignal.emit();
    }
}

void Notifier::setText(std::string text) {
    // Over the start button the text keeps to the button; otherwise it has the whole panel.
    const float w = startButton_->visible ? startButton_->width() - du(30) : background_->width() - du(40);
    text_->setBoxSize(w, background_->height());
    text_->x = (background_->width() - w) / 2;
    text_->setText(std::move(text));
}

void Notifier::applyTextColour() {
    text_->setColor(display::Color::rgb(startButton_->visible ? DARK_TEXT : LIGHT_TEXT));
    // The box follows the button's visibility.
    setText(text_->text());
}

// Touch is off while the panel moves, so the start button cannot be pressed mid-shake. Four legs
// of 0.2 s go out and back twice in 0.8 s; the even count ends the movement at backgroundX_.
void Notifier::shake() {
    auto* j = juggler();
    stopShake();
    if (!j) return;
    touchable = false;
    if (!shake_) shake_ = std::make_shared<display::Tween>(background_, SHAKE_LEG);
    shake_->reset(background_, SHAKE_LEG);
    shake_->animate(display::TweenProperty::X, backgroundX_ + du(SHAKE_DISTANCE));
    shake_->reverse = true;
    shake_->repeatCount = 4;
    shake_->onComplete = [this] { touchable = true; };
    j->add(shake_);
}

void Notifier::stopShake() {
    if (auto* j = juggler(); j && background_) j->removeTweens(*background_);
    // A leg cut short would leave the background off its place, and the next shake would start
    // from there.
    if (background_) background_->x = backgroundX_;
}

std::string Notifier::text() const { return text_->text(); }

}  // namespace okey
