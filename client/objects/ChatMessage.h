#pragma once
// One received table-chat line that passed the filters; the payload of "chatMessage".
#include <cstdint>
#include <string>

namespace okey {

struct ChatMessage {
    std::string senderName;  // "(Seyirci) " + the name for a sender without a seat
    std::string text;        // 1 to 50 UTF-16 units
    std::string senderUID;
    std::int32_t senderPos = -1;  // server seat 0-3, -1 without a seat
};

}  // namespace okey
