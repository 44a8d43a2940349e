/*
 * Plays an App Store from values the test sets. Calls go through enter() first, and a refused one
 * records nothing more and posts no notice. An accepted call notes its arguments and returns an
 * empty failure, which says only that the call was taken; the results of product loads and
 * purchases come later as signals.
 */
#include "platform/testing/FakeAppStore.h"

#include "platform/services/StoreAnswers.h"

namespace platform::testing {

services::ServiceFailure FakeAppStore::setManualTransactionMode(bool manual) {
    if (auto failed = enter("setManualTransactionMode")) return failed;
    manualMode = manual;
    return {};
}

services::ServiceFailure FakeAppStore::loadProducts(const std::vector<std::string>& ids) {
    if (auto failed = enter("loadProducts")) return failed;
    productRequests.push_back(ids);
    if (productsFailCode != 0) {
        loop_.post(alive_, [this, code = productsFailCode] { onProductsFailed.emit(code); });
        return {};
    }
    // The catalogue is filtered now, not on delivery. Unknown ids are left out without an error:
    // asking for a and x from a catalogue of a and b reports just a.
    loop_.post(alive_, [this, valid = services::pickFromCatalogue(catalogue, ids)] { onProductsLoaded.emit(valid); });
    return {};
}

services::ServiceFailure FakeAppStore::purchase(const std::string& productId) {
    if (auto failed = enter("purchase")) return failed;
    bought.push_back(productId);
    // Taken at the call, so scripted outcomes go to purchases in calling order.
    const auto outcome = purchases.take();
    const std::string trans = "trans-" + std::to_string(++transactions_);
    loop_.post(alive_, [this, outcome, productId, trans] {
        services::answerPurchase(*this, outcome, {productId, "receipt-" + trans, trans});
    });
    return {};
}

services::ServiceFailure FakeAppStore::finishTransaction(const std::string& transactionId) {
    if (auto failed = enter("finishTransaction")) return failed;
    finished.push_back(transactionId);
    return {};
}

}  // namespace platform::testing
