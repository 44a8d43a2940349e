/*
 * Builds the bug-report popup once, in code, and passes what the player typed outward through a
 * signal. A tap on send trims both texts, stops at an empty message and otherwise emits; the popup
 * stays open until its listener calls reportSent, so a failed send leaves the text in place for
 * another try. Closing goes through the view manager, and onRemove empties the inputs because the
 * same objects serve the next opening.
 */
#include "views/bugreport/VBugReport.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/ViewKeys.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/bugreport/Feedback.h"

namespace okey {

namespace {
constexpr double PANEL_W = 760, PANEL_H = 560, INPUT_W = 660;
}  // namespace

void VBugReport::build() {
    built_ = true;
    // The panel's top left corner, which centres it on the stage; the other controls are placed
    // from this point, except that send is centred on the stage's width.
    const float px = (Constants::STAGE_WIDTH - du(PANEL_W)) / 2, py = (Constants::STAGE_HEIGHT - du(PANEL_H)) / 2;

    darkener_ = UIUtils::createDarkener();  // the table beneath takes no touch
    darkener_->name = "bugReportDarkener";
    addChild(darkener_);

    panel_ = UIUtils::createGoldPanel();
    panel_->name = "bugReportPanel";
    panel_->setSize(du(PANEL_W), du(PANEL_H));
    panel_->setPosition(px, py);
    addChild(panel_);

    title_ = UIUtils::createTextField(PANEL_W - 160, 60, 0, 0, 40, 0xFFFFFF);
    title_->name = "bugReportTitle";
    title_->setText("Hata Bildir");
    title_->setPosition(px + du(80), py + du(22));
    addChild(title_);

    // Centres the inputs in the panel: 760 less 660 leaves 100, so 50 design units on either side.
    const float ix = px + (du(PANEL_W) - du(INPUT_W)) / 2;
    message_ = std::make_shared<platform::ui::TextInput>();
    message_->name = "bugReportMessage";
    message_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_INPUT);
    message_->setMultiline(true);
    message_->setPrompt("Mesajınızı Yazınız.");
    message_->setSize(du(INPUT_W), du(230));
    message_->setPosition(ix, py + du(100));
    addChild(message_);

    email_ = std::make_shared<platform::ui::TextInput>();
    email_->name = "bugReportEmail";
    email_->styleNames.emplace_back(KestrovaTheme::CHAT_TEXT_INPUT);
    email_->setPrompt("e-mail adresiniz");
    email_->setSize(du(INPUT_W), du(70));
    email_->setPosition(ix, py + du(350));
    addChild(email_);

    send_ = UIUtils::createButton("gift_btn_send_single", 0, 0);
    send_->name = "bugReportSend";
    // Validated before its width is read, since the centring below depends on the laid-out size.
    send_->validate();
    send_->setPosition((Constants::STAGE_WIDTH - send_->width()) / 2, py + du(450));
    addChild(send_);
    connections_ += send_->triggered.connect([this] { sendPressed(); });

    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "bugReportClose";
    close_->validate();
    close_->setPosition(px + du(PANEL_W) - close_->width() - du(14), py + du(14));
    addChild(close_);
    connections_ += close_->triggered.connect([this] { close(); });
}

void VBugReport::onRegister() {
    // A second build would add another set of controls and connect the buttons again.
    if (!built_) build();
}

void VBugReport::sendPressed() {
    const std::string message = Feedback::trim(message_->text());
    const std::string email = Feedback::trim(email_->text());
    // Only the message is required; an empty e-mail address is emitted as it is.
    if (Feedback::refuseEmpty(message)) return;
    sendBugReportSignal.emit(email, message);
}

void VBugReport::reportSent() {
    Feedback::showThanks();
    close();
}

// Falls back to the standard key when the view was given none.
void VBugReport::close() { ViewManager::instance().closeView(key().empty() ? ViewKeys::BUG_REPORT : key()); }

void VBugReport::onRemove() {
    for (auto* input : {message_.get(), email_.get()}) {
        // The inputs are null if the view is removed before it was ever built.
        if (!input) continue;
        input->setText({});
        if (input->hasFocus()) input->clearFocus();
    }
}

}  // namespace okey
