#pragma once
// The events of the purchase log ("ev" of "pux"). A failure's store code follows FAILED_REASON.
namespace okey {

class PurchaseLog {
public:
    PurchaseLog() = delete;

    static constexpr const char* CREATING_ORDER = "CREATING_ORDER";
    static constexpr const char* PURCHASED = "PURCHASED";
    static constexpr const char* USER_CANCELLED = "CANCELLED_ORDER";
    static constexpr const char* FAILED_REASON = "ORDER_FAILED:";
    static constexpr const char* CONSUMED = "CONSUMED";
    static constexpr const char* CONSUME_FAILED = "CONSUME_FAILED";
};

}  // namespace okey
