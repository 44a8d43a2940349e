/*
 * Drives a connection over a recording socket to check the framing both ways, where a zero byte
 * ends each message, and the different treatment of our own close and a dropped connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/SocketConnection.h"
#include "support/RecordingSocket.h"

using namespace std::string_literals;

TEST(SocketConnection, WritesTextThenOneZeroByteAndRaisesEachFrameInOrder) {
    auto owned = std::make_unique<okey::testsupport::RecordingSocket>();
    auto* socket = owned.get();
    okey::SocketConnection conn(std::move(owned));
    std::vector<std::string> frames;
    int closes = 0;
    auto c1 = conn.incomingData.connect([&](okey::SocketDataEvent& e) {
        EXPECT_EQ(e.type(), "incomingData");
        frames.emplace_back(e.data);
    });
    auto c2 = conn.onClose.connect([&] { ++closes; });

    conn.connect("h", 1);
    socket->acceptConnection();
    conn.write("");
    conn.write("{\"k\":\"aak\"}");
    // Even the empty text sends its terminator. The s suffix keeps the embedded zeros, at which a
    // plain literal would end.
    EXPECT_EQ(socket->written_, "\0{\"k\":\"aak\"}\0"s);
    EXPECT_EQ(socket->flushes, 2);

    socket->arrive("{\"a\":1}\0{\"b\""s);
    conn.close();  // our own close: no notice, and the partial frame goes with the connection
    EXPECT_EQ(closes, 0);
    conn.connect("h", 1);
    socket->acceptConnection();
    // Were the partial frame kept, this would complete {"b":2}; instead ":2}" comes out alone.
    socket->arrive(":2}\0{\"c\":3}\0"s);
    EXPECT_EQ(frames, (std::vector<std::string>{"{\"a\":1}", ":2}", "{\"c\":3}"}));
    socket->dropConnection();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(conn.isConnected());
}
