/*
 * Reports the server's verdict to AppPurchases, refusals included, and then marks a credited
 * purchase as verified.
 */
#include "commands/response/VerifyAndroidPurchaseRespCmd.h"

#include "constants/Platforms.h"
#include "models/AppPurchases.h"

namespace okey {

void VerifyAndroidPurchaseRespCmd::execute() {
    const bool credited = event().as<ResultMsg>().result == 0;
    auto& purchases = inject<AppPurchases>();
    purchases.androidProofAnswered(credited);
    if (credited) purchases.purchaseVerified(Platforms::ANDROID);
}

}  // namespace okey
