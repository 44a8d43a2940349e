#include "commands/response/CreateGameRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "objects/TableRecords.h"
#include "utils/RadioUtils.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace r = table_replies;

void CreateGameRespCmd::execute() {
    const Json& m = event().message;
    const auto result = r::result(m);
    if (result == 0) {
        const auto gameId = json::number(m, "gameId");
        if (!gameId) {
            RLogger("CreateGameRespCmd").error("Create reply without a game id: " + m.dump());
            return;
        }
        const auto& user = inject<User>();
        // The first own table of the run makes the radio service, which fetches its list once.
        const RadioUtils& radio = RadioUtils::instance();
        Json me = {{"uid", UserInfo::fbId},
                   {"name", UserInfo::userName},
                   {"chips", user.chips().value_or(UserInfo::myChips)},
                   {"pos", 0},
                   {"double", false},
                   {"nowPlaying", radio.currentChannelName()},
                   {"isChannelShared", radio.isChannelShared()},
                   {"status", user.status()}};
        if (const Json* self = json::object(m, "self"))
            for (const char* key : {"played", "friendCount", "maxChips", "maxChipsWon", "cityId"})
                if (const Json* v = json::field(*self, key)) me[key] = *v;
        if (auto room = r::roomId(m)) inject<Lobby>().setRoomId(*room);
        inject<GameManager>().createGame(*gameId, json::number(m, "gameCost", 0), json::number(m, "riskAmount", 0),
                                         TableRecords::flag(m, "isQuick"), TableRecords::flag(m, "isPeered"),
                                         TableRecords::flag(m, "isSecure"), r::whole(m, "turnCount"),
                                         r::whole(m, "currentTurn"), TableRecords::flag(m, "isGostergeli"),
                                         std::move(me));
    } else if (result == 1001 || result == 1012) {
        UIUtils::notEnoughChips("Masa Açmak İçin Yeterli Çipiniz Yok.");
    } else if (result == 1011) {
        UIUtils::showDialog("Uyarı", "Hile/Şirket Riski Sebebiyle Sahip Olduğunuz " + r::myChipsText() +
                                         " Çip'le Bu Odada Masa Açamazsınız.");
    } else if (result == 1006) {
        UIUtils::showDialog("Yetersiz Velmor Çip", "Masa Açmak İçin yeterli velmor Çipiniz yok.");
    }
}

}  // namespace okey
