/*
 * Fetches URLs without blocking, by driving a curl multi handle from a loop poller. A request
 * first tries the configured mirrors, which serve a prefix from a local folder, and otherwise
 * becomes an easy handle kept in a map until poll() sees it complete. All paths end in finish(),
 * which fills in the URL, checks images and calls the reply. Replies come from the loop, never
 * from inside get().
 */
#include "platform/services/LinuxHttp.h"

#include <curl/curl.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "platform/core/Log.h"

namespace platform::services {
namespace {

// While a transfer runs, curl holds raw pointers to this object and its error buffer, so it must
// stay at one address until the easy handle is cleaned up.
struct Request {
    std::string url;
    HttpKind kind;
    Http::Reply reply;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    // Called once per chunk, so the body grows by appending. Returning any other count would make
    // curl abort the transfer.
    static_cast<Request*>(user)->body.append(data, size * count);
    return size * count;
}

// Separates TLS and certificate failures from the rest, which are reported as IoError.
bool securityFailure(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_USE_SSL_FAILED: return true;
        default: return false;
    }
}

bool looksLikeImage(const std::string& b) {
    auto starts = [&](std::string_view magic) {
        return b.size() >= magic.size() && b.compare(0, magic.size(), magic) == 0;
    };
    // Compares leading bytes only, so a damaged image can still pass. RIFF also holds other
    // formats, hence the second look for WEBP at byte 8.
    return starts("\x89PNG") || starts("\xFF\xD8\xFF") || starts("GIF8") || starts("BM") ||
           (starts("RIFF") && b.size() >= 12 && b.compare(8, 4, "WEBP") == 0);
}

// The rest of a mirrored URL as a relative path; nothing that climbs out of the folder.
bool safeRelative(std::string_view rest) {
    if (rest.empty() || rest.front() == '/' || rest.find('\0') != std::string_view::npos) return false;
    // Checks the path part by part: "a/b.png" passes, while "a/../b" is refused at its second
    // part. With no further slash, the end falls back to the size, which takes in the last part
    // and then ends the loop.
    std::size_t start = 0;
    while (start <= rest.size()) {
        const auto end = std::min(rest.find('/', start), rest.size());
        const auto part = rest.substr(start, end - start);
        if (part == ".." || part == ".") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

struct LinuxHttp::Impl {
    ServiceLoop& loop;
    HttpConfig config;
    CURLM* multi = nullptr;
    // Owns the running transfers; its size is what inFlight() reports.
    std::map<CURL*, std::unique_ptr<Request>> requests;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    core::Connection poller;

    Impl(ServiceLoop& l, HttpConfig c) : loop(l), config(std::move(c)) {
        // The static makes curl's global set-up run once per process, however many clients are
        // made. Without a multi handle, mirrors still work and other requests are answered with an
        // error.
        static const bool inited = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (inited) multi = curl_multi_init();
        if (!multi) core::logError("Http: curl is not available");
        poller = loop.addPoller([this] { poll(); });
    }

    ~Impl() {
        // Polling stops first, then each easy handle leaves the multi handle before it is cleaned
        // up. The requests go only after that, as curl points into them. Replies of unfinished
        // requests are not called.
        poller.disconnect();
        for (auto& [easy, req] : requests) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        requests.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    void finish(Request& req, HttpResponse r) {
        r.url = req.url;
        // A server may answer an image URL with an HTML page and status 200; this turns such a
        // reply into an error.
        if (r.ok() && req.kind == HttpKind::Image && !looksLikeImage(r.body)) {
            r.status = HttpResponse::Status::IoError;
            r.error = "Not an image";
        }
        req.reply(r);
    }

    bool fromMirror(const std::string& url, HttpKind kind, Reply& reply) {
        for (const auto& m : config.mirrors) {
            // The first matching prefix decides, even if the file is missing: the answer is then a
            // 404 and the network is not tried. An empty prefix would match every URL, so it is
            // skipped.
            if (m.urlPrefix.empty() || !url.starts_with(m.urlPrefix)) continue;
            const std::string rest = url.substr(m.urlPrefix.size());
            // The reply is moved out only once a mirror has matched; on a false return start()
            // still holds it. A shared pointer keeps the posted closure copyable.
            auto req = std::make_shared<Request>(Request{url, kind, std::move(reply), {}});
            HttpResponse r;
            if (!safeRelative(rest)) {
                r.status = HttpResponse::Status::SecurityError;
                r.error = "Path leaves the local folder";
            } else if (std::ifstream in(m.folder + "/" + rest, std::ios::binary); in) {
                r.body.assign(std::istreambuf_iterator<char>(in), {});
                r.httpCode = 200;
            } else {
                r.status = HttpResponse::Status::IoError;
                r.error = "Not found in the local folder";
                r.httpCode = 404;
            }
            // Posted even though the result is known, so a reply does not run inside get().
            loop.post(alive, [this, req, r] { finish(*req, r); });
            return true;
        }
        return false;
    }

    void start(const std::string& url, HttpKind kind, Reply reply) {
        if (fromMirror(url, kind, reply)) return;
        auto req = std::make_unique<Request>(Request{url, kind, std::move(reply), {}});
        CURL* easy = multi ? curl_easy_init() : nullptr;
        if (!easy) {
            auto shared = std::shared_ptr<Request>(std::move(req));
            loop.post(alive, [this, shared] {
                finish(*shared, {HttpResponse::Status::IoError, {}, {}, "HTTP is not available", 0});
            });
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, req->url.c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        // The limit holds for redirects too, so neither the URL nor a redirect target can lead to
        // a scheme such as file.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Bounds the whole transfer, not just the connection.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, config.timeoutSeconds);
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->errorText);
        curl_multi_add_handle(multi, easy);
        // Moving the unique_ptr leaves the Request where it is, so the pointers given to curl
        // above stay valid.
        requests.emplace(easy, std::move(req));
    }

    void poll() {
        if (!multi || requests.empty()) return;
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Copied now, because the message is no longer valid once the handle is removed from
            // the multi handle.
            const CURLcode code = msg->data.result;
            // Leaves the map before the reply runs, so a reply can call get() and inFlight() no
            // longer counts this request. The node keeps the Request alive to the end of this
            // pass.
            auto node = requests.extract(easy);
            curl_multi_remove_handle(multi, easy);
            if (node.empty()) {
                curl_easy_cleanup(easy);
                continue;
            }
            Request& req = *node.mapped();
            HttpResponse r;
            long status = 0;
            // The status has to be read before the easy handle is cleaned up.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            r.httpCode = static_cast<int>(status);
            curl_easy_cleanup(easy);
            if (code != CURLE_OK) {
                r.status = securityFailure(code) ? HttpResponse::Status::SecurityError : HttpResponse::Status::IoError;
                // The buffer holds curl's detailed text if it wrote one; otherwise the general
                // text for the code is used.
                r.error = req.errorText[0] ? req.errorText : curl_easy_strerror(code);
            } else if (status >= 400) {
                r.status = HttpResponse::Status::IoError;
                r.error = "HTTP status " + std::to_string(status);
            } else {
                r.body = std::move(req.body);
            }
            finish(req, std::move(r));
        }
    }
};

LinuxHttp::LinuxHttp(ServiceLoop& loop, HttpConfig config) : impl_(std::make_unique<Impl>(loop, std::move(config))) {}
LinuxHttp::~LinuxHttp() = default;

void LinuxHttp::get(const std::string& url, HttpKind kind, Reply reply) { impl_->start(url, kind, std::move(reply)); }

// Counts curl transfers only; answers posted for mirrors are not included.
std::size_t LinuxHttp::inFlight() const { return impl_->requests.size(); }

}  // namespace platform::services
