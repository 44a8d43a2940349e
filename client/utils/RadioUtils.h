#pragma once
// The internet radio service. No channel is ever played here: its one live duty is to fetch the
// channel list document once per run, on its first use, and to say that nothing plays.
#include <memory>
#include <string>
#include <vector>

namespace platform::services {
class Http;
struct HttpResponse;
}  // namespace platform::services

namespace okey {

class RadioUtils {
public:
    static constexpr const char* LIST_PATH = "/xml/radios3.xml";
    // The settings key of the maker's web host that serves the list.
    static constexpr const char* HOST_SETTING = "radio_host";
    // A larger answer is not read.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 1 << 20;

    // The HTTP service the fetch goes through; given at start-up, before the first use.
    static void setHttp(platform::services::Http* http);
    // The service, made (and the list fetched) at the first call.
    static RadioUtils& instance();
    static bool made();

    const std::vector<std::string>& channels() const { return channels_; }
    const std::string& currentChannelName() const { return currentChannelName_; }
    bool isChannelShared() const { return isChannelShared_; }
    void setChannelShared(bool shared) { isChannelShared_ = shared; }

    // Forgets the service and the HTTP service; for tests.
    static void reset();

    // Only instance() makes one.
    class Key {
        friend class RadioUtils;
        Key() = default;
    };
    explicit RadioUtils(Key) {}

private:
    void fetch();
    void fetched(const platform::services::HttpResponse& response);

    std::vector<std::string> channels_;
    std::string currentChannelName_;
    bool isChannelShared_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace okey
