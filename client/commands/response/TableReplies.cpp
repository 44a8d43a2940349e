#include "commands/response/TableReplies.h"

#include "models/UserInfo.h"
#include "utils/UIUtils.h"

namespace okey::table_replies {

std::string myChipsText() { return UIUtils::currency(UserInfo::myChips); }

std::optional<std::int32_t> roomId(const Json& m) {
    auto v = json::integer(m, "roomId");
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

}  // namespace okey::table_replies
