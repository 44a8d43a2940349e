// The radio list document as the HTTP service hands it over, read by the radio service.
#include <string>

#include "FuzzTargets.h"
#include "constants/AppConstants.h"
#include "platform/services/Http.h"
#include "utils/RadioUtils.h"

namespace okey::fuzz {
namespace {

// Answers every request at once with the input.
class InputHttp final : public platform::services::Http {
public:
    void get(const std::string& url, platform::services::HttpKind, Reply reply) override {
        platform::services::HttpResponse r;
        r.url = url;
        r.body = body;
        r.httpCode = 200;
        reply(r);
    }
    std::string body;
};

}  // namespace

int radioList(const std::uint8_t* data, std::size_t size) {
    static InputHttp http;
    static const bool hosted = [] {
        AppConstants::load({}, {}, [](const std::string& name) -> std::optional<std::string> {
            if (name == "KESTROVA_RADIO_HOST") return "radio.example.com";
            return std::nullopt;
        });
        return true;
    }();
    (void)hosted;
    http.body.assign(reinterpret_cast<const char*>(data), size);
    RadioUtils::setHttp(&http);
    RadioUtils::instance();  // made now: it fetches the list and reads the answer
    RadioUtils::reset();
    return 0;
}

}  // namespace okey::fuzz
