#pragma once
// The table chat's model: the transcript that complaints carry, the lines that came while the
// overlay was closed, the overlay's flags and the player's bad-word count. One for the run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objects/ChatMessage.h"
#include "platform/mvc/Injector.h"

namespace okey {

class ChatManager {
public:
    static constexpr int MAX_ARGO_BEFORE_BAN = 3;
    // Chip-sale adverts and one phone number in its written forms, matched on the squeezed line.
    static constexpr std::array<std::string_view, 17> SALE_WORDS = {
        "500m20tl",    "5oom2otl",                                       // chips for lira
        "05321234567", "o5321234567", "5321234567",                      // the number
        "532123",      "321234",      "212345",     "123456", "234567",  // its fragments
        "53212",       "32123",       "21234",      "34567",
        "whatsapp",           // the word
        "tel",         "tl",  // telephone, lira
    };
    // The same number held as numbers, matched on the line's digits.
    static constexpr std::array<std::int64_t, 8> PHONE_NUMBERS = {
        5321234567, 5321234567, 5321234, 321234, 53212, 21234, 34567, 23456,
    };

    explicit ChatManager(platform::mvc::Injector& injector) : injector_(injector) {}

    // Files one received line: transcript, then (unless muted) the unread queue and the event.
    void newMessage(const ChatMessage& message);

    void resetGameHistory() { gameHistory_.clear(); }
    const std::string& getAllHistory() const { return gameHistory_; }
    int argoSaid() { return ++argoCount_; }

    bool isOpen() const { return isOpen_; }
    void setOpen(bool open) { isOpen_ = open; }
    bool cleanHistory() const { return cleanHistory_; }
    void setCleanHistory(bool clean) { cleanHistory_ = clean; }
    const std::string& lastWritten() const { return lastWritten_; }
    void setLastWritten(std::string text) { lastWritten_ = std::move(text); }

    std::size_t getUnreadCount() const { return unread_.size(); }
    // The queue, oldest first; it is empty afterwards.
    std::vector<ChatMessage> getUnreadMessages();

private:
    platform::mvc::Injector& injector_;
    std::string gameHistory_;
    std::vector<ChatMessage> unread_;
    bool isOpen_ = false;
    int argoCount_ = 0;
    std::string lastWritten_;
    bool cleanHistory_ = false;
};

}  // namespace okey
