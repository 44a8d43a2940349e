// The radio list: fetched once per run at the first use, its failures logged, its content unread.
#include <gtest/gtest.h>

#include "app/ProcessState.h"
#include "../gamemodel/GameModelFixture.h"
#include "constants/AppConstants.h"
#include "platform/testing/FakeServices.h"
#include "utils/RadioUtils.h"
#include "utils/log/LogTracker.h"

namespace okey {
namespace {

using Status = platform::services::HttpResponse::Status;
using Json = nlohmann::ordered_json;
// The fake HTTP service looks answers up by this exact address. Its host must stay equal to the
// radio host that Rig returns below, or the prepared answers would not match the request.
constexpr const char* URL = "https://radio.example.test/xml/radios3.xml";

// Resets the process-wide state both before and after a test, since the radio service and the log
// live beyond a single test. The closing reset runs while the fake is still alive, because members
// are destroyed after the destructor's body.
struct Rig {
    Rig() {
        resetProcessState();
        AppConstants::load({}, {}, [](const std::string& name) -> std::optional<std::string> {
            if (name == "KESTROVA_SERVER") return "127.0.0.1:12044";
            if (name == "KESTROVA_APP_SECRET") return "0123456789abcdef0123456789abcdef";
            if (name == "KESTROVA_RADIO_HOST") return "radio.example.test";
            return std::nullopt;
        });
        RadioUtils::setHttp(&fake.http);
    }
    ~Rig() { resetProcessState(); }
    platform::testing::FakeServices fake;
};

TEST(RadioUtils, OneFetchPerRunWhateverTheAnswer) {
    struct Case {
        const char* what;
        Status status;
        const char* body;
        const char* error;
        const char* line;  // "" for none
    };
    // An answer that arrives logs nothing, even when its body is broken, and even the proper list
    // leaves the channels empty. Only a failed request produces a line, made of the kind of
    // failure and its text.
    const std::vector<Case> cases{
        {"a list", Status::Ok, "<radios><radio name=\"Kral\" url=\"x\"/></radios>", "", ""},
        {"not well-formed", Status::Ok, "<radios><radio", "", ""},
        {"not XML at all", Status::Ok, "\x01\xff{]", "", ""},
        {"I/O failure", Status::IoError, "", "Connection refused", "ERROR [RadioUtils] IOError: Connection refused"},
        {"certificate refused", Status::SecurityError, "", "certificate has expired",
         "ERROR [RadioUtils] SecurityError: certificate has expired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Rig for each case starts a new run. Without it the service would already exist and
        // the next case would see no fetch.
        Rig r;
        // The answer has to be prepared before the first use of the service, because that use
        // sends the request.
        if (c.status == Status::Ok) r.fake.http.respond(URL, c.body);
        else r.fake.http.fail(URL, c.status, c.error);
        EXPECT_FALSE(RadioUtils::made());
        auto& radio = RadioUtils::instance();
        RadioUtils::instance();  // later tables fetch nothing
        // Runs the pending callbacks, so the checks below see the state after the answer has been
        // handled.
        r.fake.loop.drain();
        EXPECT_EQ(r.fake.http.requested(), std::vector<std::string>{URL});
        // What the player's own seat record takes, fetched or not.
        EXPECT_EQ(radio.currentChannelName(), "");
        EXPECT_FALSE(radio.isChannelShared());
        EXPECT_TRUE(radio.channels().empty());
        const auto& lines = LogTracker::instance().lines();
        // Tests the first character: an empty expected line means that the log must be empty.
        if (*c.line) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.line);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST(RadioUtils, AnAnswerAfterTheServiceIsGoneIsDropped) {
    Rig r;
    // Holds the answer back until completeAll, so that the reset falls between the request and its
    // answer. The answer is a failure because a failure would be logged if it still reached the
    // service.
    r.fake.http.autoComplete = false;
    r.fake.http.fail(URL, Status::IoError, "late");
    RadioUtils::instance();
    RadioUtils::reset();
    r.fake.http.completeAll();
    r.fake.loop.drain();
    EXPECT_TRUE(LogTracker::instance().lines().empty());
}

// Combines the game model fixture with the Rig above, so that real server messages can trigger the
// fetch.
class RadioAtOwnTables : public test::GameModelFixture {};

TEST_F(RadioAtOwnTables, TheFirstOwnTableOfTheRunFetchesTheListOnce) {
    Rig r;
    r.fake.http.fail(URL, Status::IoError, "Network is unreachable");
    const Json created = {{"k", "aae"}, {"result", 0}, {"gameId", 5001}, {"gameCost", 100}, {"turnCount", 1}};
    // Joining a table does not create the service; only the player's own new table does.
    server({{"k", "aac"}, {"result", 0}, {"gameId", 4000}, {"players", Json::array()}});  // someone else's table
    EXPECT_FALSE(RadioUtils::made());
    server(created);
    // The first fetch has already failed by the time the second table is created, so the single
    // request also shows that a failure is not retried.
    r.fake.loop.drain();
    server(created);
    EXPECT_EQ(r.fake.http.requested(), std::vector<std::string>{URL});
    const TablePlayer* me = game().seatedAt(game().myPosition());
    ASSERT_NE(me, nullptr);
    // The seat record gets its radio fields even though the fetch failed: an empty name and not
    // shared.
    EXPECT_EQ(me->record["nowPlaying"], "");
    EXPECT_EQ(me->record["isChannelShared"], false);
}

}  // namespace
}  // namespace okey
