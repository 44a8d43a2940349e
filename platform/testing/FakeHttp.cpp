/*
 * Answers HTTP requests from a table keyed by exact URL. A request is either answered straight
 * away or parked in waiting_, and both ways end in answer(), which looks up the script and posts
 * the reply.
 */
#include "platform/testing/FakeHttp.h"

namespace platform::testing {

using services::HttpResponse;

void FakeHttp::get(const std::string& url, services::HttpKind, Reply reply) {
    requested_.push_back(url);
    Pending p{url, std::move(reply)};
    if (autoComplete) answer(std::move(p));
    else waiting_.push_back(std::move(p));
}

void FakeHttp::respond(const std::string& url, std::string body) {
    // Replaces an earlier answer for the URL, a failure included. The entry is not used up, so
    // repeated requests get it again.
    script_[url] = HttpResponse{HttpResponse::Status::Ok, url, std::move(body), {}, 200};
}

void FakeHttp::fail(const std::string& url, HttpResponse::Status status, std::string error) {
    script_[url] = HttpResponse{status, url, {}, std::move(error), 0};
}

void FakeHttp::answer(Pending p) {
    HttpResponse r;
    // Looked up when answering, so a parked request can still be scripted after get().
    if (auto it = script_.find(p.url); it != script_.end()) {
        r = it->second;
    } else {
        r.status = HttpResponse::Status::IoError;
        r.error = "No scripted answer";
        r.httpCode = 404;
    }
    r.url = p.url;
    loop_.post(alive_, [reply = std::move(p.reply), r] { reply(r); });
}

bool FakeHttp::completeNext() {
    if (waiting_.empty()) return false;
    auto p = std::move(waiting_.front());
    waiting_.pop_front();
    answer(std::move(p));
    return true;
}

void FakeHttp::completeAll() {
    while (completeNext()) {}
}

}  // namespace platform::testing
