/*
 * Slides a text panel in, changes its text as the connection state changes, and slides it out once
 * the connection is back. After the restored text is shown, later retry or loss reports no longer
 * change it until the next opening. Closing takes 1 s of waiting and 0.3 s of sliding, and the
 * view is closed only when the slide ends; without a juggler it closes at once.
 */
#include "views/reconnect/VReconnect.h"

#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void VReconnect::build() {
    buildOverlay("reconnectDarkener", "reconnectGroup");
    darkener_->alpha = 0.3f;
    addTextPanel(460, 80, 440, 70, 10, 5, "reconnectText");
    text_->setHAlign(platform::display::HAlign::Left);
    UIUtils::positionBottomLeft(*group_, 20, 20);
    // Read after positioning, as this is the resting height that both slides and onRemove work
    // from.
    groupY_ = group_->y;
}

void VReconnect::onRegister() {
    if (!built_) build();
    restored_ = false;
    text_->setText(PROBLEM_TEXT);
    group_->y = groupY_ + du(90);
    slideGroup(groupY_, SLIDE_TIME, {});
}

void VReconnect::retrying(int /*reconnectAttempt*/) {
    if (!restored_) text_->setText(RETRYING_TEXT);
}

void VReconnect::networkLost() {
    if (!restored_) text_->setText(LOST_TEXT);
}

void VReconnect::networkRestored() {
    if (restored_ || !built_) return;
    restored_ = true;
    text_->setText(RESTORED_TEXT);
    auto* j = juggler();
    if (!j) {
        ViewManager::instance().closeView(key());
        return;
    }
    close_ = j->delayCall(
        [this] { slideGroup(groupY_ + du(90), SLIDE_TIME, [this] { ViewManager::instance().closeView(key()); }); },
        CLOSE_DELAY);
}

void VReconnect::onRemove() {
    stopMotion();
    if (group_) group_->y = groupY_;
}

}  // namespace okey
