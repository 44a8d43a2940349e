#pragma once
// HTTP GET of a document or an image by URL, answered on the loop. An image comes back as its
// encoded bytes (PNG, JPEG, ...); the caller decodes it right after loading.
#include <functional>
#include <string>

namespace platform::services {

struct HttpResponse {
    enum class Status { Ok, IoError, SecurityError };
    Status status = Status::Ok;
    std::string url;
    std::string body;
    std::string error;  // the failure's description
    int httpCode = 0;
    bool ok() const { return status == Status::Ok; }
};

enum class HttpKind { Document, Image };

class Http {
public:
    using Reply = std::function<void(const HttpResponse&)>;
    virtual ~Http() = default;
    virtual void get(const std::string& url, HttpKind kind, Reply reply) = 0;
};

}  // namespace platform::services
