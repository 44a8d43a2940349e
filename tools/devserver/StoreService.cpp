/*
 * Sells chip packs in two steps: createOrder records which account opened an order and for which
 * product, then a verify call checks the proof and has creditOrder pay it. Orders stay recorded
 * after payment, and credited_ marks the paid ones, so an order id pays out once and cannot be
 * opened again.
 */
#include "StoreService.h"

#include <algorithm>

#include "Session.h"
#include "World.h"

namespace okey::devserver {

// A product id is a known prefix plus one digit counted from 1: the ".ios." prefix with "3" gives
// index 2, 600,000 chips. Pack 6 exists for ".and." alone, so ".ios." with "6" gives 0.
double StoreService::packChips(const std::string& productId) {
    static constexpr double chips[] = {100'000, 250'000, 600'000, 1'500'000, 4'000'000, 10'000'000};
    for (const std::string prefix : {"com.tolvane.kestrova.chip.ios.", "com.tolvane.kestrova.chip.and."}) {
        if (productId.size() != prefix.size() + 1 || productId.compare(0, prefix.size(), prefix) != 0) continue;
        const int n = productId.back() - '1';
        const int packs = prefix.find(".ios.") != std::string::npos ? 5 : 6;
        if (n >= 0 && n < packs) return chips[n];
    }
    return 0;
}

void StoreService::createOrder(Session& s, Account& a, const Json& m) {
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    // An id already in use is refused even to the account that opened it, so an order's owner and
    // product never change.
    if (!order || order->empty() || order->size() > 64 || !product || packChips(*product) == 0 ||
        orders_.contains(*order)) {
        s.send(msg::reply("pua", 1));
        return;
    }
    orders_[*order] = {a.uid, *product};
    Json r = msg::reply("pua", 0);
    r["oId"] = *order;
    r["pId"] = *product;
    s.send(r);
}

// Pays when the order is known, belongs to this account, names this product and is unpaid;
// otherwise it changes nothing.
bool StoreService::creditOrder(Account& a, const std::string& orderId, const std::string& productId) {
    auto it = orders_.find(orderId);
    if (it == orders_.end() || it->second.first != a.uid || it->second.second != productId ||
        credited_.contains(orderId))
        return false;
    credited_.insert(orderId);
    a.chips += packChips(productId);
    a.maxChips = std::max(a.maxChips, a.chips);
    world_.log(a.uid + " bought " + productId);
    return true;
}

void StoreService::verifyIos(Session& s, Account& a, const Json& m) {
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    const auto receipt = msg::text(m, "rec");
    const auto trans = msg::text(m, "transId");
    // The desktop App Store's proof: receipt "desktop-receipt-" + its transaction id "desktop-N".
    const bool proof = trans && trans->rfind("desktop-", 0) == 0 && receipt && *receipt == "desktop-receipt-" + *trans;
    // creditOrder stands last because it pays as it tests; the proof and both ids must have passed
    // by then.
    const bool ok = proof && order && product && creditOrder(a, *order, *product);
    Json r = msg::reply("pue", ok ? 0 : 1);
    r["transId"] = trans.value_or("");
    s.send(r);
}

void StoreService::verifyAndroid(Session& s, Account& a, const Json& m) {
    const auto order = msg::text(m, "oId");
    const auto product = msg::text(m, "pId");
    const auto sig = msg::text(m, "sig");
    const auto data = msg::text(m, "sd");
    // The desktop Google Play's proof: the purchase data names the product, signed "desktop-signature".
    bool proof = sig && *sig == "desktop-signature" && data && product;
    if (proof) {
        const Json sd = Json::parse(*data, nullptr, false);
        // Text that is not JSON parses to a discarded value, which is no object, and a missing
        // productId never equals the product.
        proof = sd.is_object() && msg::text(sd, "productId") == *product;
    }
    const bool ok = proof && order && creditOrder(a, *order, *product);
    s.send(msg::reply("pud", ok ? 0 : 1));
}

}  // namespace okey::devserver
