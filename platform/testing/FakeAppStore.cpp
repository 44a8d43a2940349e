#include "platform/testing/FakeAppStore.h"

#include "platform/services/StoreAnswers.h"

namespace platform::testing {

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
    loop_.post(alive_, [this, valid = services::pickFromCatalogue(catalogue, ids)] { onProductsLoaded.emit(valid); });
}

void FakeAppStore::purchase(const std::string& productId) {
    enter("purchase");
    bought.push_back(productId);
    const auto outcome = purchases.take();
    const std::string trans = "trans-" + std::to_string(++transactions_);
    loop_.post(alive_, [this, outcome, productId, trans] {
        services::answerPurchase(*this, outcome, {productId, "receipt-" + trans, trans});
    });
}

void FakeAppStore::finishTransaction(const std::string& transactionId) {
    enter("finishTransaction");
    finished.push_back(transactionId);
}

}  // namespace platform::testing
