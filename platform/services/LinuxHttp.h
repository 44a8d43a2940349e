#pragma once
// HTTP over curl multi, polled from the service loop: no thread of its own. A URL under a
// configured prefix is read from a local folder instead, so desktop runs work offline.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Http.h"
#include "platform/services/ServiceLoop.h"

namespace platform::services {

struct HttpMirror {
    std::string urlPrefix;
    std::string folder;
};

struct HttpConfig {
    std::vector<HttpMirror> mirrors;
    long timeoutSeconds = 30;
};

class LinuxHttp final : public Http {
public:
    LinuxHttp(ServiceLoop& loop, HttpConfig config);
    ~LinuxHttp() override;

    void get(const std::string& url, HttpKind kind, Reply reply) override;

    std::size_t inFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::services
