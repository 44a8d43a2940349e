// The connection over a real socket against the scripted game server on 127.0.0.1.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "commands/ConnectionMessageCmd.h"
#include "commands/TryConnectingCmd.h"
#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
#include "models/MessageController.h"
#include "models/ServiceManager.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"
#include "net/JsonRead.h"
#include "platform/mvc/CommandMap.h"
#include "platform/services/Md5.h"
#include "platform/services/ServiceLoop.h"
#include "support/FakeGameServer.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using okey::testsupport::FakeGameServer;
using okey::testsupport::pumpUntil;
using Json = nlohmann::ordered_json;

namespace {

// Stands in for the sign-in reply commands: records what reached it and answers like them.
struct Seen {
    // Command instances are made by the command map, out of a test's reach, so what they saw is
    // kept in static lists. Both lists grow together, so entry i of one belongs to entry i of the
    // other; the Client constructor empties them for each test.
    static inline std::vector<std::string> types;
    static inline std::vector<Json> messages;
};

// Takes the place of the check-user reply command and keeps the sign-in going: result 0 leads to
// authWithFacebook (the server then sees "aaa"), another result to registerWithFacebook ("oab").
// Without a reply to "oaa" it does not run and the client sends neither.
class CheckUserProbeCmd : public platform::mvc::CommandFor<okey::ServerResponse> {
public:
    void execute() override {
        Seen::types.push_back(event().type());
        Seen::messages.push_back(event().message);
        if (okey::json::integer(event().message, "result") == 0) inject<okey::ConnectionManager>().authWithFacebook();
        else inject<okey::ConnectionManager>().registerWithFacebook();
    }
};

// Records the response and sends nothing back, so a script ends at the reply unless the test
// itself makes a request.
class RecordCmd : public platform::mvc::CommandFor<okey::ServerResponse> {
public:
    void execute() override {
        Seen::types.push_back(event().type());
        Seen::messages.push_back(event().message);
    }
};

// A client cut down to the connection, its services and the commands under test. The command map
// is built from the bus and the injector, so both must be declared before it.
struct Client {
    platform::services::ServiceLoop loop;
    platform::mvc::EventBus bus;
    platform::mvc::Injector injector;
    platform::mvc::CommandMap commands{bus, injector};

    // The server must exist first, since its host and port are copied here. The process-wide state
    // is reset before the identity is filled in, so each test signs in as the same player whatever
    // ran earlier.
    explicit Client(const FakeGameServer& server) {
        Seen::types.clear();
        Seen::messages.clear();
        okey::resetProcessState();
        okey::UserInfo::fbId = "1001";
        okey::UserInfo::userName = "Zeynep A.";
        okey::UserInfo::fullName = "Zeynep Aydın";
        okey::UserInfo::platform = 2;
        okey::AppConstants::SERVER_URL = server.host();
        okey::AppConstants::SERVER_PORT = server.port();
        okey::AppConstants::APP_VERSION = "1.0.0";
        // The connection gets the very bus and loop the test dispatches on and polls; with others,
        // nothing the test pumps would move it.
        injector.mapValue(bus);
        injector.mapValue(loop);
        injector.mapSingleton<okey::ConnectionManager>();
        injector.mapSingleton<okey::MessageController>();
        injector.mapSingleton<okey::ServiceManager>();
        commands.map<okey::TryConnectingCmd>(okey::AppEvent::CAN_CONNECT);
        // Raw incoming messages go through this command, while the mappings below listen for the
        // typed responses. A response type without a mapping leaves no trace in Seen.
        commands.map<okey::ConnectionMessageCmd>(std::string(okey::ConnectionEvent::INCOMING_MESSAGE));
        commands.map<CheckUserProbeCmd>(std::string(okey::ServerResponse::CHECK_USER));
        for (auto t : {okey::ServerResponse::AUTHORIZATION, okey::ServerResponse::REGISTER_USER,
                       okey::ServerResponse::THROW_TILE, okey::ServerResponse::GAME_CHAT})
            commands.map<RecordCmd>(std::string(t));
    }
    ~Client() { okey::resetProcessState(); }
    okey::ConnectionManager& cm() { return injector.get<okey::ConnectionManager>(); }
    void canConnect() {
        okey::AppEvent ev(okey::AppEvent::CAN_CONNECT);
        bus.dispatch(ev);
    }
    // Runs the client's loop until the condition holds or the time is up, and returns whether it
    // held. A condition that is never true simply gives the loop a fixed stretch of time.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds t = 5s) {
        return okey::testsupport::pumpUntil(
            done, [this] { loop.poll(); }, t);
    }
};

}  // namespace

// The whole sign-in of a known player: "oaa" is answered with result 0, the probe authorises, and
// "aaa" must carry the MD5 of the uid as its uniqueId along with the short name.
TEST(ConnectionE2E, CheckUserRoundTripsThroughTheRouterToItsCommand) {
    FakeGameServer server;
    server.expect("oaa", {{"uid", "1001"}})
        .reply({{"k", "oaa"}, {"result", 0}})
        .expect("aaa", {{"uid", "1001"},
                        {"uniqueId", platform::services::md5Hex("1001")},
                        {"name", "Zeynep A."},
                        {"plat", 2},
                        {"avs", "1.0.0"},
                        {"roster", Json::array()}})
        .reply({{"k", "aaa"}, {"result", 0}, {"rooms", Json::array()}});
    Client client(server);
    client.canConnect();
    // A finished script only says that the server has sent its last reply; the count waits until
    // the client has handled it too.
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && Seen::types.size() == 2; }));
    EXPECT_EQ(Seen::types, (std::vector<std::string>{"checkUser", "authorization"}));
    EXPECT_EQ(Seen::messages[1]["rooms"], Json::array());
    EXPECT_TRUE(client.cm().isConnectedToServer());
    EXPECT_TRUE(server.verify());
}

// Result 1 sends the probe down the registration branch. "oab" carries the full name, where "aaa"
// carries the short one.
TEST(ConnectionE2E, ANewPlayerIsRegistered) {
    FakeGameServer server;
    server.expect("oaa")
        .reply({{"k", "oaa"}, {"result", 1}})
        .expect("oab", {{"uid", "1001"}, {"name", "Zeynep Aydın"}, {"birthDate", ""}, {"insPlat", 2}, {"ref", ""}})
        .reply({{"k", "oab"}, {"result", 0}});
    Client client(server);
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && Seen::types.size() == 2; }));
    EXPECT_EQ(Seen::types, (std::vector<std::string>{"checkUser", "registerUser"}));
    EXPECT_TRUE(server.verify());
}

// A zero byte ends each message, whatever the writes look like. The bytes C3 and A7 arrive 30 ms
// apart and must join into "ç", and the last message is cut inside its "token" key. The s suffix
// on the literals keeps their embedded zeros, which a plain C string would end at.
TEST(ConnectionE2E, FramesSplitAndJoinedByTheNetworkAreDecodedAndBadOnesDropped) {
    FakeGameServer server;
    server.expect("oaa")
        .replyRaw("{\"k\":\"bac\",\"text\":\"\xC3")  // a character cut across two writes
        .pause(30ms)
        .replyRaw(
            "\xA7"
            "ay\"}\0"s)
        .replyRaw("not json\0\0[1]\0{\"k\":\"zzz\"}\0{\"k\":\"bab\",\"token\":5}\0{\"k\":\"bab\",\"tok"s)
        .pause(30ms)
        .replyRaw("en\":6}\0"s);
    Client client(server);
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && Seen::types.size() == 3; }));
    // Of the seven frames after the chat only the two "bab" ones are recorded; the plain text, the
    // empty frame, the array and the unknown code leave nothing behind and do not end the
    // connection.
    EXPECT_EQ(Seen::types, (std::vector<std::string>{"gameChat", "throwTile", "throwTile"}));
    EXPECT_EQ(Seen::messages[0]["text"], "çay");
    EXPECT_EQ(Seen::messages[2]["token"], 6);
    EXPECT_TRUE(client.cm().isConnectedToServer());
    EXPECT_TRUE(server.verify());
}

TEST(ConnectionE2E, RequestsAndPingsReachTheServerWithTheirTimestamp) {
    FakeGameServer server;
    // "oaa" gets no reply here, so no further sign-in message can come between the requests, which
    // must arrive in the order the test makes them.
    server.expect("oaa")
        .expect("aab", {{"room", 3}})
        .expect("bac", {{"text", "Selam ₺"}})
        .replyWith([](const Json& chat) {
            // Echoes the text as the server decoded it, so the check on the recorded reply covers
            // the non-ASCII sign in both directions.
            return Json{{"k", "bac"}, {"result", 0}, {"text", chat["text"]}};
        })
        .expect("xxx");
    Client client(server);
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return client.cm().isConnectedToServer(); }));
    auto& service = client.injector.get<okey::ServiceManager>();
    service.joinRoom(3);
    service.chat("Selam ₺");
    client.cm().pingTick();
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && Seen::types.size() == 1; }));
    EXPECT_EQ(Seen::messages[0]["text"], "Selam ₺");
    EXPECT_TRUE(server.verify());  // every message carried an integral "ts"
}

TEST(ConnectionE2E, ARefusedConnectionLeavesTheClientWhereItWasAndALaterOneSignsIn) {
    FakeGameServer server;
    server.refuseConnections(true);
    Client client(server);
    client.canConnect();
    // Nothing can be waited for when a connection fails, so the loop just runs for 200 ms and the
    // result is ignored.
    client.pumpUntil([] { return false; }, 200ms);
    EXPECT_FALSE(client.cm().isConnectedToServer());
    EXPECT_EQ(server.connectionCount(), 0);

    server.refuseConnections(false);
    // The step is added before the client tries again, so that its first message finds it waiting.
    server.expect("oaa", {{"uid", "1001"}});
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone(); }));
    EXPECT_TRUE(server.verify());
}

TEST(ConnectionE2E, TheServerClosingMarksTheConnectionDown) {
    FakeGameServer server;
    server.expect("oaa").closeConnection();
    Client client(server);
    client.canConnect();
    // The client also counts as not connected before it has ever connected, so the accepted
    // connection is awaited first; only then does the next wait prove a drop.
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone() && server.connectionCount() == 1; }));
    ASSERT_TRUE(client.pumpUntil([&] { return !client.cm().isConnectedToServer(); }));
    client.injector.get<okey::ServiceManager>().getChips();  // dropped without notice
    client.pumpUntil([] { return false; }, 50ms);
    // The one message is the "oaa" from before the close; the chips request never arrived.
    EXPECT_EQ(server.receivedMessages().size(), 1u);
    EXPECT_TRUE(server.verify());
}

TEST(FakeGameServer, AnUnexpectedMessageFailsWithTheMessageShown) {
    FakeGameServer server;
    server.expect("oaa", {{"uid", "someone else"}});
    Client client(server);
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return !server.failures().empty(); }));
    testing::TestPartResultArray reported;
    {
        // verify() reports its failures through gtest, which would fail this very test. They are
        // collected in the array instead, and the inner scope ends the interception so that the
        // checks below report normally.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        EXPECT_FALSE(server.verify());
    }
    // One mistake gives two reports: the message that did not match, and the step it therefore
    // left unreached.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_NE(std::string(reported.GetTestPartResult(0).message())
                  .find("unexpected client message {\"k\":\"oaa\",\"uid\":\"1001\""),
              std::string::npos);
    EXPECT_NE(std::string(reported.GetTestPartResult(1).message()).find("script step not reached"), std::string::npos);
    // A message that fails its step is still kept among the received ones.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].message["k"], "oaa");
}

TEST(FakeGameServer, PushesAndToleratedCodesNeedNoStep) {
    FakeGameServer server;
    server.tolerate("xxx");
    server.expect("oaa");
    Client client(server);
    client.canConnect();
    ASSERT_TRUE(client.pumpUntil([&] { return server.scriptDone(); }));
    // The script is already finished, so this ping has no step to match and passes only because
    // its code is tolerated.
    client.cm().pingTick();
    server.push({{"k", "bab"}, {"token", 1}});
    ASSERT_TRUE(client.pumpUntil([&] { return Seen::types.size() == 1; }));
    EXPECT_EQ(Seen::types[0], "throwTile");
    EXPECT_TRUE(server.verify());
}

TEST(FakeGameServer, AScriptCanFollowTheClientOntoItsNextConnection) {
    FakeGameServer server;
    server.expect("oaa").closeConnection().awaitConnection().reply({{"k", "bab"}, {"token", 2}});
    Client client(server);
    client.canConnect();
    // All three conditions are needed: the count and the received "oaa" show that the first
    // connection was really made, and the client's state that it has since gone down.
    ASSERT_TRUE(client.pumpUntil([&] {
        return server.connectionCount() == 1 && !client.cm().isConnectedToServer() && server.received().size() == 1;
    }));
    // The server notices the end of the connection in its own time, so it gets up to a second to
    // let go before the client returns.
    client.pumpUntil([&] { return !server.clientConnected(); }, 1s);
    client.cm().connect();
    // The script sends this reply as soon as the second connection is there, without waiting for a
    // message from the client.
    ASSERT_TRUE(client.pumpUntil([&] { return Seen::types.size() == 1; }));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_TRUE(server.verify());
}
