#pragma once
// The payload of "giftSent": who sent which gift to whom.
#include <cstdint>
#include <string>

namespace okey {

struct GiftSent {
    std::int64_t giftId = 0;
    std::string senderUID;
    std::string receiverUID;
    std::string senderName;
    std::string receiverName;
    std::string giftName;
};

}  // namespace okey
