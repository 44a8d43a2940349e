#include "commands/response/CreateMobileOrderRespCmd.h"

#include "models/AppPurchases.h"
#include "net/JsonRead.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

void CreateMobileOrderRespCmd::execute() {
    const Json& m = event().message;
    const auto result = json::integer(m, "result");
    const auto orderId = json::text(m, "oId");
    const auto productId = json::text(m, "pId");
    if (result == 0 && orderId && productId) {
        inject<AppPurchases>().continueWithOrder(*orderId, *productId);
        return;
    }
    RLogger("CreateMobileOrderRespCmd").error("Error creating order. result: " +
                                              (result ? std::to_string(*result) : std::string("none")));
    UIUtils::showDialog("Hata", "Satın Almada Bir Sorun Oluştu.");
}

}  // namespace okey
