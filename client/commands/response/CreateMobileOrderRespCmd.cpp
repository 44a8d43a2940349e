/*
 * Passes the order on only when the result is 0 and both ids are present. Every other case,
 * including a zero result with an id absent, is logged and shown to the player as a purchase
 * error.
 */
#include "commands/response/CreateMobileOrderRespCmd.h"

#include "models/AppPurchases.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

void CreateMobileOrderRespCmd::execute() {
    const auto& m = event().as<StoreOrderMsg>();
    const auto& result = m.result;
    const auto& orderId = m.orderId;
    const auto& productId = m.productId;
    if (result == 0 && orderId && productId) {
        inject<AppPurchases>().continueWithOrder(*orderId, *productId);
        return;
    }
    RLogger("CreateMobileOrderRespCmd")
        .error("Error creating order. result: " + (result ? std::to_string(*result) : std::string("none")));
    UIUtils::showDialog("Hata", "Satın Almada Bir Sorun Oluştu.");
}

}  // namespace okey
