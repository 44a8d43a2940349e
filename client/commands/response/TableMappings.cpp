/*
 * Ties the message types of the table to the commands that answer them, registering them in a
 * CommandMap the caller owns. Replies to the player's own requests and pushes about other players
 * are mapped side by side.
 */
#include "commands/response/TableMappings.h"

#include <string>

#include "commands/response/CreateGameRespCmd.h"
#include "commands/response/DoubleRespCmd.h"
#include "commands/response/GameCompleteRespCmd.h"
#include "commands/response/GameStartedRespCmd.h"
#include "commands/response/GostergeRespCmd.h"
#include "commands/response/JoinGameRespCmd.h"
#include "commands/response/LeaveGameRespCmd.h"
#include "commands/response/PlayerCameRespCmd.h"
#include "commands/response/PlayerLeftRespCmd.h"
#include "commands/response/PlayerSitRespCmd.h"
#include "commands/response/PlayerStandRespCmd.h"
#include "commands/response/SitRespCmd.h"
#include "commands/response/StartGameRespCmd.h"
#include "commands/response/TakeTileRespCmd.h"
#include "commands/response/ThrowTileRespCmd.h"

namespace okey {

void TableMappings::mapCommands(platform::mvc::CommandMap& commands) {
    using R = ServerResponse;
    // The map is given std::string keys, and a string_view does not turn into one implicitly,
    // hence the explicit copy.
    auto type = [](std::string_view t) { return std::string(t); };
    commands.map<JoinGameRespCmd>(type(R::JOIN_GAME));
    commands.map<CreateGameRespCmd>(type(R::CREATE_GAME));
    commands.map<LeaveGameRespCmd>(type(R::LEAVE_GAME));
    commands.map<StartGameRespCmd>(type(R::START_GAME));
    // Despite the constant's name, refusals arrive under this type too: SitRespCmd handles both.
    commands.map<SitRespCmd>(type(R::SIT_SUCCESSFUL));
    commands.map<TakeTileRespCmd>(type(R::TAKE_TILE));
    commands.map<ThrowTileRespCmd>(type(R::THROW_TILE));
    commands.map<DoubleRespCmd>(type(R::DOUBLE));
    commands.map<GameCompleteRespCmd>(type(R::GAME_COMPLETE));
    commands.map<GostergeRespCmd>(type(R::GOSTERGE));
    commands.map<PlayerCameRespCmd>(type(R::PLAYER_CAME));
    commands.map<PlayerLeftRespCmd>(type(R::PLAYER_LEAVE));
    commands.map<GameStartedRespCmd>(type(R::GAME_STARTED));
    // Other players sitting down; the player's own seat comes through SIT_SUCCESSFUL above.
    commands.map<PlayerSitRespCmd>(type(R::PLAYER_SIT));
    commands.map<PlayerStandRespCmd>(type(R::PLAYER_STAND));
}

}  // namespace okey
