/*
 * Runs the settings popup, which holds two panes: the switches with the login or logout button,
 * and a feedback form. One pane slides out before the other slides in, both through slidePane(),
 * and state_ tells the close button whether to go back or to close. The popup is built once and
 * put back to its first pane at each opening. Switches are only read when the popup closes from
 * the settings pane, and a signal goes out if they differ from the mask given at opening.
 */
#include "views/settings/VSettings.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/Settings.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/SettingUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/bugreport/Feedback.h"
#include "views/settings/SettingOption.h"

namespace okey {

using platform::display::Ease;
using platform::display::TweenProperty;

namespace {

constexpr const char* SETTINGS_TITLE = "AYARLAR";
constexpr const char* FEEDBACK_TITLE = "Hata ve Görüş Bildir";
constexpr double INPUT_W = 720;

// Centred across the stage.
void centre(platform::display::Node& node, double y) {
    node.setPosition((Constants::STAGE_WIDTH - node.width()) / 2, du(y));
}

}  // namespace

// Packs the three switches into one number, each adding its own Settings flag, so that
// closePressed() can compare them all with remembered_ at once.
int VSettings::maskOf(bool sounds, bool vibration, bool friends) {
    int mask = 0;
    if (sounds) mask |= Settings::SOUNDS;
    if (vibration) mask |= Settings::VIBRATION;
    if (friends) mask |= Settings::FRIEND_REQUESTS;
    return mask;
}

const std::string& VSettings::title() const {
    // The reference needs something to point to before build() has made the title field; the
    // static empty string outlives the call.
    static const std::string none;
    return title_ ? title_->text() : none;
}

void VSettings::build() {
    // Set so that onRegister() builds only once; a second build would add every control and
    // connection again.
    built_ = true;
    auto bg = UIUtils::createPopupBg();
    bg->name = "settingsBg";
    addChild(bg);

    title_ = UIUtils::createTextField(700, 70, 130, 18, 44, 0xFFFFFF);
    title_->name = "settingsTitle";
    addChild(title_);

    buildSettingsPane();
    buildFeedbackPane();

    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "settingsClose";
    close_->validate();
    UIUtils::positionTopRight(*close_, 16, 16);
    // Added after both panes, so the button is drawn above them and can be pressed on either one.
    addChild(close_);
    connections_ += close_->triggered.connect([this] { closePressed(); });
}

void VSettings::buildSettingsPane() {
    settingsPane_ = std::make_shared<platform::display::Sprite>();
    settingsPane_->name = "settingsPane";
    addChild(settingsPane_);

    facebook_ = UIUtils::createButton("login_btn_facebook", 0, 0);
    facebook_->name = "settingsFacebook";  // no action: signing in happens on the login screen
    facebook_->setScale(0.8f);
    facebook_->validate();
    centre(*facebook_, 110);
    settingsPane_->addChild(facebook_);

    logout_ = UIUtils::createButton("settings_btn_logout", 0, 0);
    logout_->name = "settingsLogout";
    logout_->validate();
    // Shares its place with the Facebook button. onRegister() shows exactly one of the two,
    // depending on whether the player is logged in.
    centre(*logout_, 115);
    settingsPane_->addChild(logout_);
    connections_ += logout_->triggered.connect([this] { logoutSignal.emit(); });

    double y = 215;
    // Loops over the addresses of the three members, so each new row lands in its own field and
    // the address picks the label. The rows are placed at 215, 310 and 405; the last one ends at
    // 405 + 80 = 485, above the report button at 520. They start switched off and get their real
    // state in onRegister().
    for (auto* row : {&sounds_, &vibration_, &friends_}) {
        const char* label = row == &sounds_      ? "Oyun İçi Sesler:"
                            : row == &vibration_ ? "Titreşim:"
                                                 : "Arkadaşlık İstekleri:";
        *row = std::make_shared<SettingOption>(label, false);
        centre(**row, y);
        settingsPane_->addChild(*row);
        y += 95;
    }
    sounds_->name = "settingsSounds";
    vibration_->name = "settingsVibration";
    friends_->name = "settingsFriends";

    report_ = UIUtils::createButton("settings_btn_report", 0, 0);
    report_->name = "settingsReport";
    report_->validate();
    centre(*report_, 520);
    settingsPane_->addChild(report_);
    connections_ += report_->triggered.connect([this] { toFeedbackPane(); });
}

void VSettings::buildFeedbackPane() {
    feedbackPane_ = std::make_shared<platform::display::Sprite>();
    feedbackPane_->name = "feedbackPane";
    addChild(feedbackPane_);

    message_ = std::make_shared<platform::ui::TextInput>();
    message_->name = "settingsMessage";
    message_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_INPUT);
    message_->setMultiline(true);
    message_->setPrompt("Mesajınız");
    message_->setSize(du(INPUT_W), du(260));
    message_->setPosition((Constants::STAGE_WIDTH - du(INPUT_W)) / 2, du(110));
    feedbackPane_->addChild(message_);

    email_ = std::make_shared<platform::ui::TextInput>();
    email_->name = "settingsEmail";
    email_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_INPUT);
    email_->setPrompt("e-mail adresiniz");
    email_->setSize(du(INPUT_W), du(70));
    email_->setPosition((Constants::STAGE_WIDTH - du(INPUT_W)) / 2, du(395));
    feedbackPane_->addChild(email_);

    send_ = UIUtils::createButton("profile_btn_send_report", 0, 0);
    send_->name = "settingsSend";
    send_->validate();
    centre(*send_, 500);
    feedbackPane_->addChild(send_);
    connections_ += send_->triggered.connect([this] { sendPressed(); });
}

// Brings back the first pane whatever state the last closing left, including one in the middle of
// a slide.
void VSettings::onRegister(int settings, bool loggedIn) {
    if (!built_) build();
    // A slide still under way would go on moving its pane and then run its callback on the freshly
    // reset popup.
    if (auto* j = juggler(); j && paneTween_) j->remove(*paneTween_);
    state_ = SettingsState::DEFAULT;
    settingsPane_->x = 0;
    settingsPane_->visible = true;
    feedbackPane_->x = stageWidth();
    feedbackPane_->visible = false;
    title_->setText(SETTINGS_TITLE);
    // slidePane() turns touches off, and a slide that was cut short never reached the callback
    // that turns them on.
    touchable = true;
    // closePressed() compares the switches with this value, while the switches themselves are set
    // from SettingUtils. The two have to describe the same settings, or closing without a flip
    // would still emit a mask.
    remembered_ = settings;
    const auto& s = SettingUtils::instance();
    sounds_->setSelected(s.isEnabled(Settings::SOUNDS));
    vibration_->setSelected(s.isEnabled(Settings::VIBRATION));
    friends_->setSelected(s.isEnabled(Settings::FRIEND_REQUESTS));
    logout_->visible = loggedIn;
    facebook_->visible = !loggedIn;
}

// Moves one pane to toX and then calls done, which either starts the other pane's slide or gives
// touches back. The last callback of a chain has to set touchable again, or the popup stays dead
// to input.
void VSettings::slidePane(platform::display::Sprite& pane, float toX, std::function<void()> done) {
    touchable = false;  // no second pane movement until this one ends
    auto* j = juggler();
    // With no juggler the pane jumps and done runs within this call, so both halves of a pane
    // change are finished when it returns.
    if (!j) {
        pane.x = toX;
        done();
        return;
    }
    j->removeTweens(pane);
    auto target = std::static_pointer_cast<platform::display::Node>(pane.ptr());
    // One tween serves every slide, which lets onRegister() take whichever is running off the
    // juggler through this single field.
    if (!paneTween_) paneTween_ = std::make_shared<platform::display::Tween>(target, PANE_SLIDE_TIME, Ease::Linear);
    paneTween_->reset(target, PANE_SLIDE_TIME, Ease::Linear);
    paneTween_->animate(TweenProperty::X, toX);
    paneTween_->onComplete = std::move(done);
    j->add(paneTween_);
}

// The settings pane leaves to the left, and only then does the feedback pane come in from the
// right. The whole change takes two slides of PANE_SLIDE_TIME each.
void VSettings::toFeedbackPane() {
    state_ = SettingsState::BUG_REPORT;
    title_->setText(FEEDBACK_TITLE);
    slidePane(*settingsPane_, -stageWidth(), [this] {
        settingsPane_->visible = false;
        feedbackPane_->visible = true;
        feedbackPane_->x = stageWidth();
        slidePane(*feedbackPane_, 0, [this] { touchable = true; });
    });
}

// The mirror of toFeedbackPane(): the form leaves to the right and the settings come in from the
// left. Text already typed stays in the form, as only onRemove() clears it.
void VSettings::toSettingsPane() {
    state_ = SettingsState::DEFAULT;
    // Focus is dropped first, so that no input is still being edited while its pane slides away.
    if (auto* focused = platform::ui::TextInput::focused()) focused->clearFocus();
    slidePane(*feedbackPane_, stageWidth(), [this] {
        feedbackPane_->visible = false;
        settingsPane_->visible = true;
        title_->setText(SETTINGS_TITLE);
        settingsPane_->x = -stageWidth();
        slidePane(*settingsPane_, 0, [this] { touchable = true; });
    });
}

// On the feedback pane this button means back, and nothing is emitted or closed.
void VSettings::closePressed() {
    if (state_ == SettingsState::BUG_REPORT) {
        toSettingsPane();
        return;
    }
    const int mask = maskOf(sounds_->selected(), vibration_->selected(), friends_->selected());
    // Compares end states and not flips: a switch turned off and on again gives the same mask, and
    // nothing is sent. Turning one switch off drops its flag, so the full new mask goes out.
    if (mask != remembered_) updateSettingsSignal.emit(mask);
    ViewManager::instance().animateToBottom(*this);
}

// Both texts are trimmed before use. Only the message is checked for being empty; the address goes
// out as typed, even when blank. The popup stays open after the signal, until feedbackSent()
// closes it.
void VSettings::sendPressed() {
    const std::string message = Feedback::trim(message_->text());
    const std::string email = Feedback::trim(email_->text());
    if (Feedback::refuseEmpty(message)) return;
    sendFeedbackSignal.emit(email, message);
}

void VSettings::feedbackSent() {
    Feedback::showThanks();
    ViewManager::instance().animateToBottom(*this);
}

// Empties the form so that the next opening starts without the old message and address. The
// pointers are checked because the inputs exist only after build().
void VSettings::onRemove() {
    if (message_) message_->setText({});
    if (email_) email_->setText({});
    for (auto* input : {message_.get(), email_.get()})
        if (input && input->hasFocus()) input->clearFocus();
}

}  // namespace okey
