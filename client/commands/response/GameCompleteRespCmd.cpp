#include "commands/response/GameCompleteRespCmd.h"

#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/TileValue.h"
#include "models/GameManager.h"

namespace okey {

namespace {

// The refused finishing tile goes back to the rack's first free slot; a rack that holds the id
// already refuses it. Nothing was asked when no finish went out.
void putFinishingTileBack() {
    const auto id = GameVars::completeLastThrown;
    if (id == GameVars::NONE_THROWN || !TileValue::isTileId(id) || !GameLayers::istaka) return;
    GameLayers::istaka->putTile(std::make_shared<Tile>(static_cast<int>(id)), -1, -1, nullptr, true);
}

}  // namespace

void GameCompleteRespCmd::execute() {
    const auto& m = event().as<GameCompleteMsg>();
    const auto result = m.result;
    auto& game = inject<GameManager>();
    if (result == 0) {
        game.gameEnded(m);
        return;
    }
    if (result == 1) game.showSystemMessage("Sıra sizde değil.");
    else if (result == 2 || result == 1002 || result == 1003) game.showSystemMessage("Eliniz Bitmiş Görünmüyor.");
    putFinishingTileBack();
}

}  // namespace okey
