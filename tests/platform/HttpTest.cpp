/*
 * Runs LinuxHttp against a small HTTP server that lives in the test process and against a
 * temporary folder mapped to URL prefixes. fetch() starts a request, then polls the client's
 * ServiceLoop and the server's io_context in turn until the callback has stored an answer or ten
 * seconds have passed. The server does nothing between those polls, so a request made without
 * fetch() would get no reply from it. The tables of cases pair a URL and an expected kind of
 * content with the status that must come back.
 */
#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/services/LinuxHttp.h"

using namespace platform::services;
using asio::ip::tcp;
using Status = HttpResponse::Status;

namespace {

// Eight signature bytes and then text that is no picture data, so an Ok answer for an image
// request shows that the body need not decode as a whole picture.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";

// A small HTTP/1.0 server on 127.0.0.1, run on this thread between loop polls.
struct TinyServer {
    // Port 0 lets the system choose a free port, so runs side by side do not collide; the number
    // chosen is read back for url(). The first accept is queued here but completes only when io is
    // polled.
    TinyServer() : acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        port = acceptor.local_endpoint().port();
        accept();
    }
    // State of one connection. The pending handlers share ownership of it, because asio::buffer
    // only points at buf and reply and both must outlive the operation using them.
    struct Conn {
        explicit Conn(asio::io_context& io) : socket(io) {}
        tcp::socket socket;
        std::string request, reply;
        std::array<char, 4096> buf{};
    };
    void accept() {
        auto c = std::make_shared<Conn>(io);
        acceptor.async_accept(c->socket, [this, c](const asio::error_code& ec) {
            // An error ends the chain of accepts; closing the acceptor comes through here.
            if (ec) return;
            read(c);
            accept();
        });
    }
    void read(const std::shared_ptr<Conn>& c) {
        // A request may arrive in pieces, so reads go on appending until the blank line that ends
        // the headers is found.
        c->socket.async_read_some(asio::buffer(c->buf), [this, c](const asio::error_code& ec, std::size_t n) {
            if (ec) return;
            c->request.append(c->buf.data(), n);
            const bool http = c->request.starts_with("GET ");
            // Not HTTP (a TLS hello): answer in plain text at once, as a plain server would.
            if (http && c->request.find("\r\n\r\n") == std::string::npos) return read(c);
            c->reply = http ? answer(c->request.substr(4)) : reply("400 Bad Request", "plain");
            // Capturing c keeps the reply alive until it is written. The shutdown error is dropped
            // because the client may have hung up first.
            asio::async_write(c->socket, asio::buffer(c->reply), [c](const asio::error_code&, std::size_t) {
                asio::error_code ignored;
                c->socket.shutdown(tcp::socket::shutdown_both, ignored);
            });
        });
    }
    // Lines in extra must bring their own line end, as the Location header does; the last line end
    // added here makes the blank line before the body.
    static std::string reply(const std::string& status, const std::string& body, const std::string& extra = {}) {
        return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extra + "\r\n" +
               body;
    }
    // The path still has the rest of the request line behind it, so the space in each prefix makes
    // the match exact: "/doc " does not match a request for /docs.
    static std::string answer(const std::string& path) {
        if (path.starts_with("/doc ")) return reply("200 OK", "<radios/>");
        if (path.starts_with("/png ")) return reply("200 OK", kPng);
        if (path.starts_with("/moved ")) return reply("302 Found", "", "Location: /doc\r\n");
        return reply("404 Not Found", "no");
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Declared before the acceptor, which is built from it and must be destroyed before it.
    asio::io_context io;
    tcp::acceptor acceptor;
    int port = 0;
};

struct HttpTest : ::testing::Test {
    HttpTest() {
        // The process id keeps the folders of runs side by side apart.
        dir = std::filesystem::temp_directory_path() / ("kestrova-http-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "123");
        // The query is part of the file name, since a mapped URL is looked up by all that follows
        // its prefix.
        std::ofstream(dir / "123" / "picture?type=square", std::ios::binary) << kPng;
        std::ofstream(dir / "radios.xml") << "<radios/>";
    }
    ~HttpTest() override { std::filesystem::remove_all(dir); }

    HttpResponse fetch(LinuxHttp& http, const std::string& url, HttpKind kind = HttpKind::Document) {
        std::optional<HttpResponse> got;
        http.get(url, kind, [&](const HttpResponse& r) { got = r; });
        // The callback must come from a later loop poll, never from inside get().
        EXPECT_FALSE(got) << "answered inside the call";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!got && std::chrono::steady_clock::now() < until) {
            loop.poll();
            server.io.poll();
            // An io_context that runs out of work stops, and later polls would then return at
            // once; restart() makes it usable again.
            server.io.restart();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(got) << "no answer for " << url;
        // After a timeout the caller gets a made-up IoError, so its own checks fail normally
        // instead of reading an empty optional.
        return got.value_or(HttpResponse{Status::IoError, url, {}, "timed out", 0});
    }

    ServiceLoop loop;
    TinyServer server;
    std::filesystem::path dir;
};

TEST_F(HttpTest, AnswersFromTheNetwork) {
    LinuxHttp http(loop, {});
    struct Case {
        std::string path;
        HttpKind kind;
        Status status;
        std::string body;
    };
    const Case cases[] = {
        {"/doc", HttpKind::Document, Status::Ok, "<radios/>"},
        {"/moved", HttpKind::Document, Status::Ok, "<radios/>"},  // redirects are followed
        {"/png", HttpKind::Image, Status::Ok, kPng},
        {"/doc", HttpKind::Image, Status::IoError, ""},  // not an image
        {"/missing", HttpKind::Document, Status::IoError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto r = fetch(http, server.url(c.path), c.kind);
        EXPECT_EQ(r.status, c.status) << r.error;
        // Failures are checked for having some error text, not for its wording.
        if (c.status == Status::Ok) EXPECT_EQ(r.body, c.body);
        else EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST_F(HttpTest, ConnectionAndTlsFailures) {
    LinuxHttp http(loop, {});
    // The server answers the TLS hello in plain text, so the handshake fails; that must be told
    // apart from an ordinary IoError.
    const auto tls = fetch(http, "https://127.0.0.1:" + std::to_string(server.port) + "/doc");
    EXPECT_EQ(tls.status, Status::SecurityError) << tls.error;

    // The port is kept before the acceptor closes, so the next request goes to a port where
    // nothing listens any more.
    const int closed = server.port;
    server.acceptor.close();
    const auto refused = fetch(http, "http://127.0.0.1:" + std::to_string(closed) + "/doc");
    EXPECT_EQ(refused.status, Status::IoError);
    EXPECT_FALSE(refused.error.empty());

    const auto scheme = fetch(http, "file:///etc/hostname");
    EXPECT_FALSE(scheme.ok());  // only http and https
}

TEST_F(HttpTest, PrefixMappedToALocalFolder) {
    // Both prefixes lead to the same folder. A file that is not there gives IoError, while a rest
    // that climbs out with ".." or starts with a slash gives SecurityError.
    LinuxHttp http(loop, {{{"https://graph.example/", dir.string()}, {"https://maker.example/xml/", dir.string()}}});
    struct Case {
        std::string url;
        HttpKind kind;
        Status status;
    };
    const Case cases[] = {
        {"https://graph.example/123/picture?type=square", HttpKind::Image, Status::Ok},
        {"https://maker.example/xml/radios.xml", HttpKind::Document, Status::Ok},
        {"https://graph.example/999/picture?type=square", HttpKind::Image, Status::IoError},
        {"https://graph.example/../secret", HttpKind::Document, Status::SecurityError},
        {"https://graph.example/123/../../secret", HttpKind::Document, Status::SecurityError},
        {"https://graph.example//etc/passwd", HttpKind::Document, Status::SecurityError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(fetch(http, c.url, c.kind).status, c.status);
    }
}

}  // namespace
