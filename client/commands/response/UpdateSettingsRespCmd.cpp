#include "commands/response/UpdateSettingsRespCmd.h"

#include <algorithm>
#include <climits>

#include "net/JsonRead.h"
#include "utils/SettingUtils.h"

namespace okey {

void UpdateSettingsRespCmd::execute() {
    const Json& msg = event().message;
    if (json::integer(msg, "result") != 0) return;  // refused: the previous mask stays, silently
    const std::int64_t mask = json::integer(msg, "s", 0);
    SettingUtils::instance().update(static_cast<int>(std::clamp<std::int64_t>(mask, INT_MIN, INT_MAX)));
}

}  // namespace okey
