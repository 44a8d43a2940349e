/*
 * Drives the client socket against an in-process server, with both ends advanced by the test
 * thread. The socket's signals are turned into counters, an error list and an inbox, and tests
 * wait on conditions over these. Nothing moves unless pumpUntil or pumpFor polls both the client's
 * loop and the server's io_context, so a test first acts, then pumps, then checks.
 */
#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/services/LinuxTcpSocket.h"
#include "platform/services/ServiceLoop.h"

using namespace platform::services;
using asio::ip::tcp;

namespace {

std::string text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }
std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A real server on 127.0.0.1 at a free port, run on this thread between loop polls.
struct Server {
    Server() : acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        // Port 0 leaves the choice to the system, so the number exists only after the bind and is
        // read back here.
        port = acceptor.local_endpoint().port();
        acceptNext();
    }
    // Keeps one unconnected socket at the back of peers for the next accept. Each socket sits
    // behind a unique_ptr so its address stays fixed while the vector grows, as the pending reads
    // hold references to it.
    void acceptNext() {
        peers.emplace_back(std::make_unique<tcp::socket>(io));
        acceptor.async_accept(*peers.back(), [this](const asio::error_code& ec) {
            // A failed accept, such as the one cancelled by acceptor.close(), ends the chain
            // without being counted.
            if (ec) return;
            ++accepted;
            readFrom(*peers.back());
            acceptNext();
        });
    }
    void readFrom(tcp::socket& s) {
        s.async_read_some(asio::buffer(buf), [this, &s](const asio::error_code& ec, std::size_t n) {
            // Appending before the error check is fine because a failed read reports n as 0. Any
            // error, end of stream included, stops the reading.
            received.append(buf.data(), n);
            if (!ec) readFrom(s);
        });
    }
    // The back element is the spare awaiting an accept: after one connection peers holds 2 and
    // index 0 is returned. Call it only after an accept, since with the spare alone the index
    // would wrap around.
    tcp::socket& peer() { return *peers[peers.size() - 2]; }  // the last one accepted
    void send(std::string_view s) { asio::write(peer(), asio::buffer(s.data(), s.size())); }

    // Declared first so that it is built before, and destroyed after, the acceptor and sockets
    // that refer to it.
    asio::io_context io;
    tcp::acceptor acceptor;
    std::vector<std::unique_ptr<tcp::socket>> peers;
    std::array<char, 65536> buf{};
    std::string received;
    int accepted = 0;
    int port = 0;
};

struct TcpSocketTest : ::testing::Test {
    TcpSocketTest() {
        // The connections are kept as members because dropping one would end its listener.
        c1 = socket.onConnected.connect([this] { ++connects; });
        c2 = socket.onClosed.connect([this] { ++closes; });
        c3 = socket.onIoError.connect([this](const std::string& e) { errors.push_back(e); });
        c4 = socket.onData.connect([this] {
            ++dataNotices;
            if (!readIntoKept) {
                inbox += text(socket.readAvailable());
                return;
            }
            socket.readInto(kept);
            inbox += text(kept);
        });
    }
    // Returns false after about 5 seconds without success. The condition is tested before polling,
    // so one that already holds costs no round.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            loop.poll();
            server.io.poll();
            // An io_context that runs out of work is marked stopped, and later polls would return
            // at once without this.
            server.io.restart();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Gives unwanted events time to show up, for tests that expect nothing to happen; 50 rounds
    // last at least 50 ms.
    void pumpFor(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            loop.poll();
            server.io.poll();
            server.io.restart();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void connectNow() {
        const int before = connects;
        socket.connect("127.0.0.1", server.port);
        EXPECT_EQ(connects, before);  // never inside the call that asked
        // Waits for both ends, since the client may see the connection before the server has
        // accepted it and peer() needs the accept. The two counters must be equal on entry.
        ASSERT_TRUE(pumpUntil([&] { return connects == before + 1 && server.accepted == before + 1; }));
        EXPECT_TRUE(socket.connected());
    }

    ServiceLoop loop;
    Server server;
    // Built on loop, so declared after it. The connections below are destroyed first, so tearing
    // the socket down reaches no handler.
    LinuxTcpSocket socket{loop};
    platform::core::Connection c1, c2, c3, c4;
    int connects = 0, closes = 0, dataNotices = 0;
    std::vector<std::string> errors;
    std::string inbox;
    bool readIntoKept = false;  // read into one buffer kept across reads
    std::vector<std::uint8_t> kept;
};

TEST_F(TcpSocketTest, FramesArriveWholeTogetherOrSplit) {
    connectNow();
    // The length is passed because a plain literal would end at its first NUL. Each frame is 7
    // characters plus a NUL, so two make 16 bytes.
    server.send(std::string("{\"k\":1}\0{\"k\":2}\0", 16));
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 16; }));
    EXPECT_EQ(inbox, std::string("{\"k\":1}\0{\"k\":2}\0", 16));

    inbox.clear();
    server.send("{\"k\"");
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 4; }));
    server.send(std::string(":3}\0", 4));
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 8; }));
    EXPECT_EQ(inbox, std::string("{\"k\":3}\0", 8));
    EXPECT_EQ(socket.bytesAvailable(), 0u);
}

TEST_F(TcpSocketTest, AKeptBufferHoldsEachArrivalInPlaceOfThePrevious) {
    readIntoKept = true;
    kept.assign(100, 'x');  // what it held before is not kept
    connectNow();
    server.send("{\"k\"");
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 4; }));
    EXPECT_EQ(text(kept), "{\"k\"");
    server.send(std::string(":3}\0", 4));
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 8; }));
    EXPECT_EQ(inbox, std::string("{\"k\":3}\0", 8));
    EXPECT_EQ(socket.bytesAvailable(), 0u);
}

TEST_F(TcpSocketTest, WritesReachThePeerOnlyAfterFlushAndLargeOnesFinishOnTheLoop) {
    connectNow();
    socket.write(bytes(std::string("hi\0", 3)));
    pumpFor(20);
    EXPECT_TRUE(server.received.empty());
    socket.flush();
    ASSERT_TRUE(pumpUntil([&] { return server.received.size() == 3; }));

    const std::string big(4 * 1024 * 1024, 'x');  // more than the kernel takes at once
    socket.write(bytes(big));
    socket.flush();
    // Pumping also drains the server's side, which makes room for the rest of the 4 MiB to leave.
    ASSERT_TRUE(pumpUntil([&] { return server.received.size() == 3 + big.size(); }));
}

TEST_F(TcpSocketTest, PeerCloseRaisesClosedOnceAndANewConnectWorks) {
    connectNow();
    server.peer().close();
    ASSERT_TRUE(pumpUntil([&] { return closes == 1; }));
    EXPECT_FALSE(socket.connected());
    EXPECT_TRUE(errors.empty());

    connectNow();  // the same object, a new attempt
    server.send(std::string("x\0", 2));
    ASSERT_TRUE(pumpUntil([&] { return inbox.size() == 2; }));
}

TEST_F(TcpSocketTest, PeerResetRaisesAnIoErrorThenClosed) {
    connectNow();
    server.peer().set_option(asio::socket_base::linger(true, 0));  // close with a reset
    server.peer().close();
    ASSERT_TRUE(pumpUntil([&] { return closes == 1; }));
    // Nothing is pumped after the close is seen, so the error must have been recorded by then.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(socket.connected());
}

TEST_F(TcpSocketTest, OwnCloseRaisesNothingAndASecondConnectAfterItWorks) {
    connectNow();
    socket.close();
    EXPECT_FALSE(socket.connected());
    server.peer().close();
    pumpFor(50);
    EXPECT_EQ(closes, 0);

    connectNow();
    EXPECT_EQ(connects, 2);
    socket.write(bytes("again"));
    socket.flush();
    ASSERT_TRUE(pumpUntil([&] { return server.received == "again"; }));
}

TEST_F(TcpSocketTest, RefusedAttemptRaisesAnIoErrorOnly) {
    const int closedPort = server.port;
    // With no listener left on the port, the system refuses the connection.
    server.acceptor.close();
    socket.connect("127.0.0.1", closedPort);
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(closes, 0);

    // Without clearing, the next wait would succeed at once on the old error. 70000 is above the
    // highest port, 65535, and must be reported through the same signal.
    errors.clear();
    socket.connect("127.0.0.1", 70000);
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
}

TEST_F(TcpSocketTest, ANewConnectDropsThePendingAttemptSilently) {
    socket.connect("127.0.0.1", server.port);
    socket.connect("127.0.0.1", server.port);
    // Waits on connects alone, not through connectNow, because the server may or may not have
    // accepted the dropped attempt too.
    ASSERT_TRUE(pumpUntil([&] { return connects == 1; }));
    pumpFor(50);
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
