/*
 * Runs one modal panel from opening through refills to closing. onRegister, update and a return to
 * the stage all lead to fill, which sets the texts, labels and callbacks, places the buttons and
 * starts the drop-in. The display tree is built once and reused by later fills. A button runs its
 * stored callback and then closes the view, unless the callback has refilled the dialog; the
 * darkener closes it without running either callback.
 */
#include "views/dialog/VDialog.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/ViewKeys.h"
#include "objects/DialogParams.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

using platform::display::Ease;
using platform::display::TweenProperty;

// Before build there is no text field, so a static empty string backs the returned reference.
const std::string& VDialog::title() const {
    static const std::string none;
    return title_ ? title_->text() : none;
}

const std::string& VDialog::message() const {
    static const std::string none;
    return message_ ? message_->text() : none;
}

void VDialog::build() {
    built_ = true;
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) filled_ = false;
    });
    // Refills on arrival only if onRegister or update has not already filled this stay; otherwise
    // the drop-in would start twice.
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() != this || filled_) return;
        if (const auto* p = paramsAs<DialogParams>()) fill(*p);
    });
    darkener_ = UIUtils::createDarkener();
    darkener_->name = "dialogDarkener";
    addChild(darkener_);
    // A touch that begins on the darkener closes the dialog when it ends, wherever it ends.
    connections_ += darkenerPress_.attach(*darkener_, [this] { close(); });

    panel_ = std::make_shared<platform::display::Sprite>();
    panel_->name = "dialogPanel";
    addChild(panel_);

    background_ = UIUtils::createImage("dialog_bg", 0, 0);
    background_->name = "dialogBg";
    const float bgW = background_->width(), bgH = background_->height();
    background_->setPosition((Constants::STAGE_WIDTH - bgW) / 2, (Constants::STAGE_HEIGHT - bgH) / 2);
    panel_->addChild(background_);

    const float bx = background_->x, by = background_->y;
    // The width is brought to design units before 40 comes off, which matches the 20 offset on the
    // left and leaves 20 on the right.
    title_ =
        UIUtils::createTextField(bgW * static_cast<float>(AppConstants::SCALE_FACTOR) - 40, 70, 0, 0, 42, 0xFFFFFF);
    title_->name = "dialogTitle";
    // A long title shrinks to stay on the panel's header rather than spill over its edge.
    title_->setAutoScale(true);
    title_->setPosition(bx + du(20), by + du(20));
    panel_->addChild(title_);

    // Of the 210 taken off the height, 95 lies above the message and 115 below it, where the
    // buttons stand.
    message_ =
        UIUtils::createTextFieldThin(bgW * static_cast<float>(AppConstants::SCALE_FACTOR) - 60,
                                     bgH * static_cast<float>(AppConstants::SCALE_FACTOR) - 210, 0, 0, 28, 0xFFFFFF);
    message_->name = "dialogMessage";
    message_->setPosition(bx + du(30), by + du(95));
    panel_->addChild(message_);

    accept_ = UIUtils::createLabelButton("dialog_btn_green", 0, 0);
    accept_->name = "dialogAccept";
    panel_->addChild(accept_);
    connections_ += accept_->triggered.connect([this] { accepted(); });

    decline_ = UIUtils::createLabelButton("dialog_btn_red", 0, 0);
    decline_->name = "dialogDecline";
    panel_->addChild(decline_);
    connections_ += decline_->triggered.connect([this] { declined(); });

    // The whole panel lies just above the top edge when the drop-in starts.
    startY_ = -(background_->y + background_->height());
}

// Builds first because fill uses the fields and buttons unchecked.
void VDialog::onRegister(const std::string& title, const std::string& message, const std::string& acceptLabel,
                         std::function<void()> acceptFunc, const std::string& declineLabel,
                         std::function<void()> declineFunc) {
    if (!built_) build();
    fill(DialogParams{title, message, acceptLabel, declineLabel, std::move(acceptFunc), std::move(declineFunc)});
}

// Without params the dialog takes a default DialogParams, so no text or callback of the last
// filling stays behind.
void VDialog::update() {
    if (!built_) build();
    if (const auto* p = paramsAs<DialogParams>()) fill(*p);
    else fill(DialogParams{});
}

void VDialog::fill(const DialogParams& params) {
    filled_ = true;
    ++fills_;
    title_->setText(params.title);
    message_->setText(params.message);
    accept_->setLabel(params.acceptLabel);
    decline_->setLabel(params.declineLabel);
    acceptFunc_ = params.acceptFunc;
    declineFunc_ = params.declineFunc;

    // The new labels must be laid out now: the placing below reads the buttons' widths and
    // heights.
    accept_->validate();
    decline_->validate();
    const float bottom = background_->y + background_->height() - du(30) - accept_->height();
    const float centre = background_->x + background_->width() / 2;
    // An empty decline label gives a one-button dialog with accept centred. Otherwise the two
    // stand 10 units either side of the centre, 20 apart.
    if (params.declineLabel.empty()) {
        decline_->visible = false;
        accept_->setPosition(centre - accept_->width() / 2, bottom);
    } else {
        decline_->visible = true;
        accept_->setPosition(centre - du(10) - accept_->width(), bottom);
        decline_->setPosition(centre + du(10), bottom);
    }
    dropIn();
}

void VDialog::dropIn() {
    panel_->y = startY_;
    // Touches stay off until the panel lands, so no button can be pressed while it moves.
    panel_->touchable = false;
    auto* clock = juggler();
    // With no juggler nothing would advance the tween or run its completion, and the panel would
    // stay hidden and untouchable; it goes straight to rest instead.
    if (!clock) {
        panel_->y = 0;
        panel_->touchable = true;
        return;
    }
    // A refill may come during a drop; the shared tween has to leave the juggler before it is
    // reset and added again.
    clock->removeTweens(*panel_);
    if (!drop_) drop_ = std::make_shared<platform::display::Tween>(panel_, DROP_TIME, Ease::EaseOutBack);
    drop_->reset(panel_, DROP_TIME, Ease::EaseOutBack);
    // Rest is 0 because the background's own position already centres it. A background 400 high at
    // y 120 starts from -520.
    drop_->animate(TweenProperty::Y, 0);
    drop_->onComplete = [this] { panel_->touchable = true; };
    clock->add(drop_);
}

void VDialog::close() { ViewManager::instance().closeView(key().empty() ? ViewKeys::DIALOG : key()); }

void VDialog::accepted() {
    // The callback may restart the app and empty every layer; the close then finds nothing.
    // A callback that shows another dialog keeps it.
    const unsigned before = fills_;
    // Runs a local copy, since a refill or removal during the call reassigns acceptFunc_, which
    // would destroy the function while it runs.
    if (auto fn = acceptFunc_) fn();
    // If fills_ was 1 and the callback opened a new dialog here, it is now 2 and the close is
    // skipped.
    if (fills_ == before) close();
}

void VDialog::declined() {
    const unsigned before = fills_;
    if (auto fn = declineFunc_) fn();
    if (fills_ == before) close();
}

// Clearing the callbacks releases whatever they captured. The fields are checked because they are
// null until build has run.
void VDialog::onRemove() {
    acceptFunc_ = nullptr;
    declineFunc_ = nullptr;
    darkenerPress_.reset();
    if (title_) title_->setText({});
    if (message_) message_->setText({});
}

}  // namespace okey
