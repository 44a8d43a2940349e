#pragma once
// The rules both feedback forms share (the bug-report popup and the settings screen's feedback
// pane): trimmed texts, an empty message refused, the client's log sent with the message, and
// the confirmation.
#include <string>
#include <string_view>

namespace okey {

class ServiceManager;

class Feedback {
public:
    Feedback() = delete;

    static constexpr const char* MISSING_TITLE = "Eksik Bilgi";
    static constexpr const char* MISSING_MESSAGE = "Lütfen mesaj bölümünü doldurunuz.";
    static constexpr const char* THANKS_TITLE = "Teşekkürler";
    static constexpr const char* THANKS_MESSAGE =
        "Mesajınız gönderildi. En yakın zamanda adminlerimiz tarafından işleme alınacaktır.";
    static constexpr const char* NOT_SENT_TITLE = "Mesaj Gönderilemedi";
    static constexpr const char* NOT_SENT_MESSAGE =
        "Sunucuya bağlı olmadığınız için mesajınız gönderilemedi. Lütfen biraz sonra tekrar deneyiniz.";

    // Without the white space at either end.
    static std::string trim(std::string_view text);
    // An empty message: the "Eksik Bilgi" dialog, and true.
    static bool refuseEmpty(const std::string& trimmedMessage);
    // The message, two newlines and the log dump, as "aeb". False, with nothing sent, while the
    // connection is down: the player must not be thanked for a report that never left.
    static bool send(ServiceManager& service, bool connected, const std::string& email, const std::string& message);
    // The message as it goes to the server.
    static std::string feedbackMessage(const std::string& message);
    static void showThanks();
    static void showNotSent();
};

}  // namespace okey
