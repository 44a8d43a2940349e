#include "commands/response/VerifyIOSPurchaseRespCmd.h"

#include "constants/Platforms.h"
#include "models/AppPurchases.h"
#include "net/JsonRead.h"
#include "utils/log/RLogger.h"

namespace okey {

void VerifyIOSPurchaseRespCmd::execute() {
    const Json& m = event().message;
    auto& purchases = inject<AppPurchases>();
    // The transaction is closed at the store whatever the server said.
    if (const auto transId = json::text(m, "transId")) purchases.finishTransaction(*transId);
    else RLogger("VerifyIOSPurchaseRespCmd").warn("Proof answer without a transaction id.");
    if (json::integer(m, "result") == 0) purchases.purchaseVerified(Platforms::IOS);
}

}  // namespace okey
