/*
 * Shows a capped number and switches its own visibility. It keeps no count, so each positive
 * hasUnread replaces the shown number rather than adding to it.
 */
#include "views/chat/ChatBadge.h"

#include <algorithm>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/UIUtils.h"

namespace okey {

ChatBadge::ChatBadge() {
    name = "chatBadge";
    // Touches go to what lies beneath the badge.
    touchable = false;
    visible = false;
    background_ = UIUtils::createImage("chat_notif_bg", 0, 0);
    addChild(background_);
    count_ = UIUtils::createTextField(40, 40, 0, 0, 22, 0xFFFFFF);
    count_->name = "chatBadgeCount";
    count_->setVAlign(platform::display::VAlign::Center);
    count_->setWordWrap(false);
    addChild(count_);
}

ChatBadge::~ChatBadge() = default;

void ChatBadge::hasUnread(long long count) {
    if (count <= 0) return;
    // A count of 150 shows as "99"; the explicit type lets min compare an int with a long long.
    count_->setText(std::to_string(std::min<long long>(count, MAX_SHOWN)));
    visible = true;
}

void ChatBadge::clear() {
    count_->setText({});
    visible = false;
}

}  // namespace okey
