// Bots play whole hands among themselves and a scripted player, and finish some of them.
#include <gtest/gtest.h>

#include "server/TablePlay.h"

namespace okey::devserver::testing {
namespace {

TEST(BotsTest, ThreeBotsAndAPlayerPlayHandAfterHandAndTheBotsFinishSome) {
    ServerThread server(playingConfig(3));
    Client a(server.port());
    ASSERT_TRUE(a.signIn("1001", "Ayla K."));
    a.send({{"k", "aae"}, {"name", "Ayla"}, {"gameCost", 50.0}, {"gos", true}, {"tc", 0}, {"isQuick", true}});
    ScriptedPlayer p(a);
    int finishes = 0;
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (p.handsEnded < 6 && std::chrono::steady_clock::now() < end) {
        ASSERT_TRUE(a.pump(20));
        for (const auto& m : std::exchange(a.inbox, {})) {
            if (m.value("k", "") == "bae" && m.value("result", -1) == 0) {
                ++finishes;
                // The winner's groups are real groups of the tiles it held (checked by the server).
                EXPECT_GE(m["hand"].size(), 1u);
                EXPECT_EQ(m["playerCount"], 4);
            }
            p.on(m);
        }
    }
    EXPECT_EQ(p.handsEnded, 6);
    EXPECT_TRUE(p.faults.empty()) << ::testing::PrintToString(p.faults);
    EXPECT_GT(finishes, 0);
}

}  // namespace
}  // namespace okey::devserver::testing
