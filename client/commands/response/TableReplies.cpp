/*
 * Formats the player's chips for dialogs, reading the amount anew each call.
 */
#include "commands/response/TableReplies.h"

#include "models/UserInfo.h"
#include "utils/UIUtils.h"

namespace okey::table_replies {

std::string myChipsText() { return UIUtils::currency(UserInfo::myChips); }

}  // namespace okey::table_replies
