#pragma once
// The store: an order is opened for a known pack, and paid out once when the desktop stores'
// stand-in proof of the purchase comes with it.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Protocol.h"

namespace okey::devserver {

class World;
class Session;
struct Account;

class StoreService {
public:
    explicit StoreService(World& world) : world_(world) {}

    // The chips of a desktop store pack by product id, 0 for an unknown product.
    static double packChips(const std::string& productId);

    void createOrder(Session&, Account&, const Json&);
    void verifyIos(Session&, Account&, const Json&);
    void verifyAndroid(Session&, Account&, const Json&);

private:
    bool creditOrder(Account& a, const std::string& orderId, const std::string& productId);

    World& world_;
    std::map<std::string, std::pair<std::string, std::string>> orders_;  // order id -> (uid, product)
    std::set<std::string> credited_;                                     // order ids paid out
};

}  // namespace okey::devserver
