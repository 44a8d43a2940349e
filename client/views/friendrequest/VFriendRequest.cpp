/*
 * Builds the dialog once, then fills it with one request at a time. A request reaches show() from
 * onRegister(), from the stage listener when the dialog returns unfilled, or from the waiting
 * list. update() appends newcomers to that list, and answered() takes from its front, closing the
 * dialog once it is empty. uid_ ties these together: update() compares against it and answered()
 * emits it, so show() sets it together with the name and picture.
 */
#include "views/friendrequest/VFriendRequest.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/ViewKeys.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "utils/ScreenUtils.h"
#include "utils/TextUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "ui/components/PlayerPicture.h"

namespace okey {

namespace {

constexpr float PANEL_W = 600, PANEL_H = 390, PICTURE = 100;
}  // namespace

// The static empty string lets a reference be returned before build() has made the name field.
const std::string& VFriendRequest::nameText() const {
    static const std::string none;
    return name_ ? name_->text() : none;
}

void VFriendRequest::build() {
    built_ = true;
    // Filled by the mediator at its registration, or here when the dialog comes back within one
    // pass and keeps its mediator.
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) filled_ = false;
    });
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        // If show() has already run during this stay, filled_ stops a second fill from the same
        // parameters; events whose target is another node are ignored.
        if (e.target() != this || filled_) return;
        if (const auto* p = paramsAs<FriendRequestParams>()) show(*p);
    });

    veil_ = UIUtils::createDarkener();
    veil_->alpha = 0.4f;
    veil_->name = "friendRequestVeil";
    addChild(veil_);  // takes every touch and does nothing with it

    const float px = (Constants::STAGE_WIDTH - du(PANEL_W)) / 2, py = (Constants::STAGE_HEIGHT - du(PANEL_H)) / 2;
    panel_ = UIUtils::createGoldPanel();
    panel_->name = "friendRequestPanel";
    panel_->setSize(du(PANEL_W), du(PANEL_H));
    panel_->setPosition(px, py);
    addChild(panel_);

    picture_ = std::make_shared<PlayerPicture>(du(PICTURE), PlayerPicture::Shape::Square);
    picture_->name = "friendRequestPicture";
    picture_->setPosition(Constants::STAGE_WIDTH / 2.f - du(PICTURE) / 2, py + du(30));
    addChild(picture_);

    auto divider = UIUtils::createImage("divider_cool", 0, 0);
    divider->setPosition(Constants::STAGE_WIDTH / 2.f - divider->width() / 2, py + du(145));
    addChild(divider);

    name_ = UIUtils::createTextField(PANEL_W - 60, 50, 0, 0, 34, 0xFFFFFF);
    name_->name = "friendRequestName";
    name_->setWordWrap(false);
    name_->setAutoScale(true);  // a long name shrinks to the panel instead of running past it
    name_->setPosition(px + du(30), py + du(160));
    addChild(name_);

    line_ = UIUtils::createTextFieldThin(PANEL_W - 60, 40, 0, 0, 28, 0xFFFFFF);
    line_->name = "friendRequestLine";
    line_->setText("Seni Arkadaş Olarak Eklemek İstiyor");
    line_->setPosition(px + du(30), py + du(215));
    addChild(line_);

    accept_ = UIUtils::createLabelButton("dialog_btn_green", 0, 0, "Kabul Et");
    accept_->name = "friendRequestAccept";
    ignore_ = UIUtils::createLabelButton("dialog_btn_red", 0, 0, "Yoksay");
    ignore_->name = "friendRequestIgnore";
    addChild(accept_);
    addChild(ignore_);
    accept_->validate();
    ignore_->validate();
    // Both buttons are validated before their sizes are read. The accept button's lower edge sits
    // 30 units above the panel's, and each button stands 10 units off the stage's middle, leaving
    // a gap of 20.
    const float bottom = py + du(PANEL_H) - du(30) - accept_->height();
    accept_->setPosition(Constants::STAGE_WIDTH / 2.f - du(10) - accept_->width(), bottom);
    ignore_->setPosition(Constants::STAGE_WIDTH / 2.f + du(10), bottom);
    connections_ += accept_->triggered.connect([this] { answered(true); });
    connections_ += ignore_->triggered.connect([this] { answered(false); });
}

void VFriendRequest::onRegister(const std::string& name, const std::string& uid) {
    if (!built_) build();
    // The braces take the uid first, the reverse of this method's parameters; both are strings, so
    // a swap would still compile.
    show({uid, name});
}

void VFriendRequest::update() {
    const auto* p = paramsAs<FriendRequestParams>();
    // With A shown and B waiting, another A or B is dropped and C goes to the back; missing
    // parameters or an empty uid change nothing.
    if (!p || p->uid.empty() || p->uid == uid_) return;
    for (const auto& w : waiting_)
        if (w.uid == p->uid) return;
    waiting_.push_back(*p);
}

void VFriendRequest::show(const FriendRequestParams& request) {
    if (!built_) build();
    filled_ = true;
    uid_ = request.uid;
    name_->setText(TextUtils::oneLine(request.name));
    picture_->show(request.uid);
}

void VFriendRequest::answered(bool accept) {
    // Copied first: a listener may reopen or close the dialog under it.
    const std::string uid = uid_;
    // An empty uid is not sent, even on accept.
    if (accept && !uid.empty()) acceptSignal.emit(uid);
    if (!waiting_.empty()) {
        // Copied before pop_front(), which destroys the element that a reference would point to.
        FriendRequestParams next = waiting_.front();
        waiting_.pop_front();
        show(next);
        return;
    }
    ViewManager::instance().closeView(key().empty() ? ViewKeys::FRIEND_REQUEST : key());
}

void VFriendRequest::onRemove() {
    if (!built_) return;
    picture_->clear();
    name_->setText({});
    uid_.clear();
    waiting_.clear();
}

}  // namespace okey
