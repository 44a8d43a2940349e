#include "commands/response/VerifyAndroidPurchaseRespCmd.h"

#include "constants/Platforms.h"
#include "models/AppPurchases.h"
#include "net/JsonRead.h"

namespace okey {

void VerifyAndroidPurchaseRespCmd::execute() {
    const bool credited = json::integer(event().message, "result") == 0;
    auto& purchases = inject<AppPurchases>();
    purchases.androidProofAnswered(credited);
    if (credited) purchases.purchaseVerified(Platforms::ANDROID);
}

}  // namespace okey
