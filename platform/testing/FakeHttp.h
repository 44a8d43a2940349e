#pragma once
// Canned HTTP answers by URL. With autoComplete the answers come at the next loop poll; without
// it they wait for completeNext() or completeAll(). An unscripted URL fails with an I/O error.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/services/Http.h"
#include "platform/services/ServiceLoop.h"

namespace platform::testing {

class FakeHttp final : public services::Http {
public:
    explicit FakeHttp(services::ServiceLoop& loop) : loop_(loop) {}

    void get(const std::string& url, services::HttpKind kind, Reply reply) override;

    void respond(const std::string& url, std::string body);
    void fail(const std::string& url, services::HttpResponse::Status status, std::string error);

    bool autoComplete = true;
    bool completeNext();  // false when nothing waits
    void completeAll();

    const std::vector<std::string>& requested() const { return requested_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Pending {
        std::string url;
        Reply reply;
    };
    void answer(Pending p);

    services::ServiceLoop& loop_;
    std::map<std::string, services::HttpResponse> script_;
    std::deque<Pending> waiting_;
    std::vector<std::string> requested_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform::testing
