#include "commands/response/UpdateSettingsRespCmd.h"

#include "utils/SettingUtils.h"

namespace okey {

void UpdateSettingsRespCmd::execute() {
    const auto& msg = event().as<UpdateSettingsMsg>();
    if (msg.result != 0) return;  // refused: the previous mask stays, silently
    SettingUtils::instance().update(msg.mask);
}

}  // namespace okey
