#include "commands/response/VerifyIOSPurchaseRespCmd.h"

#include "constants/Platforms.h"
#include "models/AppPurchases.h"
#include "utils/log/RLogger.h"

namespace okey {

void VerifyIOSPurchaseRespCmd::execute() {
    const auto& m = event().as<StoreOrderMsg>();
    auto& purchases = inject<AppPurchases>();
    // The transaction is closed at the store whatever the server said.
    if (m.transId) purchases.finishTransaction(*m.transId);
    else RLogger("VerifyIOSPurchaseRespCmd").warn("Proof answer without a transaction id.");
    if (m.result == 0) purchases.purchaseVerified(Platforms::IOS);
}

}  // namespace okey
