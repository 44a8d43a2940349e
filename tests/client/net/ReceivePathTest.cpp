// Bytes in at the socket, out as ServerResponse events: framing, decoding and routing together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/ServerResponse.h"
#include "support/NetFixture.h"

using namespace std::string_literals;
using okey::testsupport::NetFixture;

namespace {

// Only names passed to recordResponses() in the test can appear in types, so a row that expects a
// new response needs its name added there too.
struct Case {
    const char* name;
    std::vector<std::string> arrivals;
    std::vector<std::string> types;  // responses raised, in order
    std::string trace;               // a trace line that must appear; empty: no trace at all
};

}  // namespace

// Each row gets its own connection, receives its bytes read by read and is judged on three things:
// the responses raised, the trace and whether the connection is still up. A bad frame costs only
// itself: after "hello" the "bab" frame behind it still raises throwTile.
TEST(ReceivePath, FramesAreDecodedOrDroppedAndTheConnectionGoesOn) {
    const std::vector<Case> cases = {
        {"a two-byte character split across reads", {"{\"k\":\"bac\",\"text\":\"\xC3", "\xA7\"}\0"s}, {"gameChat"}, ""},
        {"a three-byte character split across reads",
         {"{\"k\":\"bac\",\"text\":\"\xE2\x82", "\xBA\"}\0"s},
         {"gameChat"},
         ""},
        {"two messages in one read", {"{\"k\":\"bab\"}\0{\"k\":\"baa\"}\0"s}, {"throwTile", "takeTile"}, ""},
        {"one message over three reads", {"{\"k\"", ":\"ca", "a\"}\0"s}, {"playerCame"}, ""},
        {"an empty frame", {"\0{\"k\":\"bab\"}\0"s}, {"throwTile"}, "Cannot read message:  error: "},
        {"a frame that is not JSON",
         {"hello\0{\"k\":\"bab\"}\0"s},
         {"throwTile"},
         "Cannot read message: hello error: "},
        {"bytes that are not UTF-8", {"{\"k\":\"\xFF\"}\0{\"k\":\"bab\"}\0"s}, {"throwTile"}, "Cannot read message: "},
        {"a JSON array", {"[1,2]\0"s}, {}, "Couldn't handle message. Key: undefined"},
        {"a JSON text", {"\"aaa\"\0"s}, {}, "Couldn't handle message. Key: undefined"},
        {"JSON null is ignored", {"null\0"s}, {}, ""},
        {"a missing k", {"{\"result\":0}\0"s}, {}, "Couldn't handle message. Key: undefined"},
        {"a k that is not text", {"{\"k\":7}\0"s}, {}, "Couldn't handle message. Key: 7"},
        {"a null k", {"{\"k\":null}\0"s}, {}, "Couldn't handle message. Key: undefined"},
        {"an unknown code", {"{\"k\":\"zzz\"}\0"s}, {}, "Couldn't handle message. Key: zzz"},
        {"the empty code has a route of its own", {"{\"k\":\"\"}\0"s}, {"ratePlayer"}, ""},
    };
    for (const auto& c : cases) {
        NetFixture net;
        net.recordResponses({"gameChat", "throwTile", "takeTile", "playerCame", "ratePlayer"});
        net.connect();
        // Clears whatever connecting logged, so that an empty log means the arrivals caused no
        // trace.
        net.log.lines.clear();
        for (const auto& a : c.arrivals) net.socket->arrive(a);
        EXPECT_EQ(net.responses, c.types) << c.name;
        // The front() call is evaluated only when the check fails, and then the log has at least
        // one line.
        if (c.trace.empty()) EXPECT_TRUE(net.log.lines.empty()) << c.name << ": " << net.log.lines.front();
        else EXPECT_TRUE(net.log.contains(c.trace)) << c.name;
        EXPECT_TRUE(net.cm().isConnectedToServer()) << c.name;
    }
}

// The reads break inside the two bytes of ü and the three bytes of ₺. Decoding each read
// separately would damage both letters, so the text must be decoded once the terminator has
// arrived.
TEST(ReceivePath, SplitCharactersArriveWhole) {
    NetFixture net;
    net.recordResponses({"gameChat"});
    net.connect();
    net.socket->arrive("{\"k\":\"bac\",\"text\":\"G\xC3");
    net.socket->arrive("\xBC\xC3\xA7l\xC3\xBC \xE2\x82");
    net.socket->arrive("\xBA\"}\0"s);
    // Fatal, because the next line indexes the first message.
    ASSERT_EQ(net.responseMessages.size(), 1u);
    EXPECT_EQ(net.responseMessages[0]["text"], "Güçlü ₺");
}

// Leftover bytes must not survive a reconnection. Joined to the old start, the new message would
// not be valid JSON and the "reconnect" response would be lost.
TEST(ReceivePath, TheFirstMessageOfANewConnectionDecodesOnItsOwn) {
    NetFixture net;
    net.recordResponses({"reconnect"});
    net.connect();
    net.socket->arrive("{\"k\":\"bab\",\"tok");  // cut off by the drop
    net.socket->dropConnection();
    net.cm().connect();
    net.socket->acceptConnection();
    net.socket->arrive("{\"k\":\"raa\",\"result\":0}\0"s);
    EXPECT_EQ(net.responses, (std::vector<std::string>{"reconnect"}));
}

// Both frames come in a single read. The first handler's request is already among the written
// frames when the second handler counts them, which gives "take after 1".
TEST(ReceivePath, EachMessageIsHandledBeforeTheNextIsDecoded) {
    NetFixture net;
    std::vector<std::string> seen;
    auto l1 = net.bus.listenAs<okey::ServerResponse>("throwTile", [&](okey::ServerResponse&) {
        seen.push_back("throw");
        // A handler that sends: its message goes out before the next frame is looked at.
        net.service().getChips();
    });
    auto l2 = net.bus.listenAs<okey::ServerResponse>("takeTile", [&](okey::ServerResponse&) {
        seen.push_back("take after " + std::to_string(net.socket->frames().size()));
    });
    net.connect();
    net.socket->arrive("{\"k\":\"bab\"}\0{\"k\":\"baa\"}\0"s);
    EXPECT_EQ(seen, (std::vector<std::string>{"throw", "take after 1"}));
}
