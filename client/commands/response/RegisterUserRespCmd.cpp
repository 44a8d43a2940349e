/*
 * Continues a registration: success goes straight on to authentication, a profile failure is shown
 * with its code and logged. Other codes pass silently.
 */
#include "commands/response/RegisterUserRespCmd.h"

#include <string>

#include "constants/Results.h"
#include "net/ConnectionManager.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {
const RLogger logger("RegisterUserRespCmd");
}

void RegisterUserRespCmd::execute() {
    const auto result = event().as<ResultMsg>().result;
    if (!result) return;
    if (*result == Results::SUCCESS) {
        inject<ConnectionManager>().authWithFacebook();
        return;
    }
    // Both ends are included. A new failure code must lie between them, or the player gets no
    // dialog.
    if (*result >= Results::REGISTER_PROFILE_INSERT_FAILED && *result <= Results::REGISTER_PROFILE_INVENTORY_FAILED) {
        const std::string code = std::to_string(*result);
        UIUtils::showDialog("Kayıt Hatası", "Kayıt işleminiz tamamlanamadı. Hata kodu: " + code);
        logger.error("Registration error. Code: " + code, true);
    }
}

}  // namespace okey
