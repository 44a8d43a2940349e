#include "platform/testing/FakeAppStore.h"

#include <algorithm>

namespace platform::testing {

using services::PurchaseOutcome;

void FakeAppStore::setManualTransactionMode(bool manual) {
    enter("setManualTransactionMode");
    manualMode = manual;
}

void FakeAppStore::loadProducts(const std::vector<std::string>& ids) {
    enter("loadProducts");
    productRequests.push_back(ids);
    if (productsFailCode != 0) {
        loop_.post(alive_, [this, code = productsFailCode] { onProductsFailed.emit(code); });
        return;
    }
    std::vector<services::AppStoreProduct> valid;
    for (const auto& p : catalogue)
        if (std::find(ids.begin(), ids.end(), p.id) != ids.end()) valid.push_back(p);
    loop_.post(alive_, [this, valid] { onProductsLoaded.emit(valid); });
}

void FakeAppStore::purchase(const std::string& productId) {
    enter("purchase");
    bought.push_back(productId);
    const auto outcome = purchases.take();
    const std::string trans = "trans-" + std::to_string(++transactions_);
    loop_.post(alive_, [this, outcome, productId, trans] {
        switch (outcome.kind) {
        case PurchaseOutcome::Kind::Succeeds:
            onPurchased.emit({productId, "receipt-" + trans, trans});
            break;
        case PurchaseOutcome::Kind::Cancelled:
            onPurchaseCancelled.emit();
            break;
        case PurchaseOutcome::Kind::Fails:
            onPurchaseFailed.emit(outcome.code);
            break;
        }
    });
}

void FakeAppStore::finishTransaction(const std::string& transactionId) {
    enter("finishTransaction");
    finished.push_back(transactionId);
}

}  // namespace platform::testing
