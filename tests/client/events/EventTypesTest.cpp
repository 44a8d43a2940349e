/*
 * Compares event type strings with literals and reads payloads back from both event classes, a
 * variant in PostEvent and a std::any in AppEvent.
 */
#include <gtest/gtest.h>

#include <variant>
#include <string>

#include "events/AppEvent.h"
#include "events/PostEvent.h"

namespace okey {
namespace {

// The two irregular names: raiser and listener must share these exact values.
TEST(EventTypesTest, IrregularPostEventNames) {
    EXPECT_STREQ(PostEvent::PLAYERS_LEFT_HIM_ALONE, "playersLeftHimAlon");
    EXPECT_STREQ(PostEvent::GAME_STARTED_FOR_SPECTATOR, "gameStartedForSpectators");
}

TEST(EventTypesTest, PayloadsTravelWithTheEvent) {
    PostEvent tileTaken(PostEvent::TILE_TAKEN, 2);
    EXPECT_EQ(tileTaken.type(), "tileTaken");
    EXPECT_EQ(std::get<int>(tileTaken.args), 2);

    AppEvent activated(AppEvent::APP_ACTIVATED);
    EXPECT_FALSE(activated.args.has_value());
    activated.args = 12.5;
    // any_cast needs the exact stored type: 12.5 is kept as a double, so asking for a float would
    // throw.
    EXPECT_DOUBLE_EQ(std::any_cast<double>(activated.args), 12.5);
}

}  // namespace
}  // namespace okey
