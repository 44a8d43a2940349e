/*
 * Runs a star rating popup from its entry animation to the emitted answer. The controls are built
 * once, then each registration resets the choice and drops the stars in, with the buttons hidden
 * until the drop ends. After that a tap sets the rating and shows or hides the improvement picker.
 * Sending emits the rating with the picked text, postponing emits its own signal, and both then
 * close the popup. Removal stops whatever animation is still running.
 */
#include "views/rateus/VRateUs.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/ViewKeys.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PickerList.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/rateus/RatingStar.h"

namespace okey {

using platform::display::Ease;
using platform::display::Tween;
using platform::display::TweenProperty;

namespace {
constexpr double STAR_SIZE = 80, STAR_GAP = 24, STAR_LIFT = 360, PICKER_LIFT = 40;  // design units
}  // namespace

// The null test covers calls made before the first registration, when no picker exists yet.
bool VRateUs::improvementShown() const { return picker_ && picker_->visible; }

void VRateUs::build() {
    built_ = true;
    auto bg = UIUtils::createPopupBg();
    bg->name = "rateUsBg";
    addChild(bg);

    title_ = UIUtils::createTextField(900, 70, 30, 40, 42, 0xFFFFFF);
    title_->name = "rateUsTitle";
    title_->setText("Görüşleriniz Bizim için Değerli!");
    addChild(title_);

    question_ = UIUtils::createTextFieldThin(780, 90, 90, 110, 28, 0xFFFFFF);
    question_->name = "rateUsQuestion";
    question_->setWordWrap(true);
    question_->setText("Kestrova'yı geliştirebilmemiz için birkaç saniyenizi ayırıp oyunumuza yıldız verir misiniz?");
    addChild(question_);

    // Five stars and four gaps take 5 * 80 + 4 * 24 = 496 design units; half of the remaining
    // stage width becomes the left margin.
    const float rowWidth = du(STARS * STAR_SIZE + (STARS - 1) * STAR_GAP);
    float x = (Constants::STAGE_WIDTH - rowWidth) / 2;
    for (int i = 0; i < STARS; ++i) {
        auto star = std::make_shared<RatingStar>(i);
        star->name = "rateStar" + std::to_string(i);
        star->setPosition(x, du(220));
        // The resting height is kept apart from the star because the drop animation overwrites the
        // star's own y.
        starY_[static_cast<std::size_t>(i)] = star->y;
        x += du(STAR_SIZE + STAR_GAP);
        addChild(star);
        connections_ += star->tapped.connect([this](int index) { starTapped(index); });
        stars_[static_cast<std::size_t>(i)] = std::move(star);
    }

    picker_ = std::make_shared<platform::ui::PickerList>();
    picker_->name = "rateUsPicker";
    picker_->styleNames.emplace_back(KestrovaTheme::RATE_US_PICKER);
    picker_->setPrompt("5 yıldız almak için ne yapabiliriz?");
    picker_->setItems({IMPROVEMENTS.begin(), IMPROVEMENTS.end()});
    picker_->setSize(du(560), du(60));
    pickerY_ = du(350);
    picker_->setPosition((Constants::STAGE_WIDTH - du(560)) / 2, pickerY_);
    addChild(picker_);

    send_ = UIUtils::createButton("gift_btn_send_single", 0, 0);
    send_->name = "rateUsSend";
    // Validated before placement, since a position measured from the right and bottom edges
    // depends on the button's size.
    send_->validate();
    UIUtils::positionBottomRight(*send_, 40, 40);
    addChild(send_);
    connections_ += send_->triggered.connect([this] { sendPressed(); });

    later_ = UIUtils::createButton("rate_button_later", 0, 0);
    later_->name = "rateUsLater";
    later_->validate();
    UIUtils::positionBottomLeft(*later_, 40, 40);
    addChild(later_);
    connections_ += later_->triggered.connect([this] {
        laterSignal.emit();
        close();
    });
}

void VRateUs::onRegister() {
    if (!built_) build();
    startDrop();
}

// Needs a built popup, because the picker is dereferenced; onRegister builds first and onRemove
// checks for it. Without a juggler it returns with nothing changed.
void VRateUs::stopAnimations() {
    auto* j = juggler();
    if (!j) return;
    for (auto& t : tweens_) j->remove(*t);
    tweens_.clear();
    if (dropEnd_) j->remove(*dropEnd_);
    dropEnd_.reset();
    // The picker's entry tween is not kept in tweens_, so it has to be removed through its target.
    j->removeTweens(*picker_);
}

// Stops the earlier run first, so that an old dropEnded call cannot cut into the new drop. The
// stars fall filled and untouchable, and dropEnded turns them to outlines.
void VRateUs::startDrop() {
    stopAnimations();
    chosen_ = 0;
    picker_->visible = false;
    picker_->close();
    send_->visible = later_->visible = false;
    for (auto& star : stars_) {
        star->setSelected(true);
        star->touchable = false;
        star->y = starY_[static_cast<std::size_t>(star->index())] - du(STAR_LIFT);
    }
    auto* j = juggler();
    // With no juggler nothing would move the stars or call dropEnded, so the end state is set at
    // once.
    if (!j) {
        for (auto& star : stars_) star->y = starY_[static_cast<std::size_t>(star->index())];
        dropEnded();
        return;
    }
    for (auto& star : stars_) {
        auto tween = std::make_shared<Tween>(star, STAR_FALL, Ease::EaseOutBounce);
        // Stars start one after another from the left: star 0 at once, star 4 after 0.8 s, landing
        // at 1.1 s, which is when dropEnded is due.
        tween->delay = star->index() * STAR_DELAY;
        tween->animate(TweenProperty::Y, starY_[static_cast<std::size_t>(star->index())]);
        j->add(tween);
        tweens_.push_back(std::move(tween));
    }
    dropEnd_ = j->delayCall([this] { dropEnded(); }, DROP_TIME);
}

void VRateUs::dropEnded() {
    dropEnd_.reset();
    tweens_.clear();
    chosen_ = 0;
    for (auto& star : stars_) {
        // Sets the exact resting height, whatever the last tween step left.
        star->y = starY_[static_cast<std::size_t>(star->index())];
        star->setSelected(false);
        star->touchable = true;
    }
    picker_->setSelectedIndex(-1);
    send_->visible = later_->visible = true;
}

// The index counts from zero: tapping index 2 gives a rating of 3 and fills stars 0 to 2.
void VRateUs::starTapped(int index) {
    chosen_ = index + 1;
    for (auto& star : stars_) star->setSelected(star->index() <= index);
    if (chosen_ == STARS) {
        // Clears the selection as well as hiding the picker, so an improvement picked at a lower
        // rating does not go out with five stars.
        picker_->setSelectedIndex(-1);
        picker_->close();
        picker_->visible = false;
        return;
    }
    // Moving from 2 to 4 stars lands here and keeps the improvement already picked.
    if (picker_->visible) return;  // already there: no second entry
    picker_->visible = true;
    picker_->y = pickerY_ - du(PICKER_LIFT);
    picker_->alpha = 0;
    auto* j = juggler();
    if (!j) {
        picker_->y = pickerY_;
        picker_->alpha = 1;
        return;
    }
    auto tween = std::make_shared<Tween>(picker_, PICKER_ENTRY, Ease::EaseOutElastic);
    tween->animate(TweenProperty::Y, pickerY_).animate(TweenProperty::Alpha, 1);
    j->add(tween);
}

void VRateUs::sendPressed() {
    // Zero means no star has been tapped since the drop; the popup stays open after the dialog.
    if (chosen_ == 0) {
        UIUtils::showDialog("Yıldız Seç", "Lütfen Kaç Yıldız Vereceğinizi Seçiniz!");
        return;
    }
    const std::string* item = picker_->selectedItem();
    // An improvement is optional: with none selected, the signal carries an empty string beside
    // the rating.
    rateSignal.emit(chosen_, item ? *item : std::string{});
    close();
}

// Closes under the key the view was opened with, and falls back to the standard one if that is
// empty.
void VRateUs::close() { ViewManager::instance().closeView(key().empty() ? ViewKeys::RATE_US : key()); }

void VRateUs::onRemove() {
    if (!built_) return;
    stopAnimations();
    picker_->close();
}

}  // namespace okey
