/*
 * On result 0 builds a TablePlayer for seat 0 from User, UserInfo and RadioUtils and passes it
 * with the table to GameManager. Codes 1001, 1012, 1011 and 1006 tell the player why the table was
 * refused; other codes pass silently.
 */
#include "commands/response/CreateGameRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "objects/TablePlayer.h"
#include "utils/RadioUtils.h"
#include "utils/UIUtils.h"

namespace okey {

namespace r = table_replies;

void CreateGameRespCmd::execute() {
    const auto& m = event().as<CreateGameMsg>();
    const auto result = m.result;
    if (result == 0) {
        if (!m.table) return;  // logged where it was read
        const auto& user = inject<User>();
        // The first own table of the run makes the radio service, which fetches its list once.
        const RadioUtils& radio = RadioUtils::instance();
        TablePlayer me;
        me.uid = UserInfo::fbId;
        me.name = UserInfo::userName;
        // user.chips() can be empty; UserInfo::myChips then stands in.
        me.chips = user.chips().value_or(UserInfo::myChips);
        me.pos = 0;
        me.status = user.status();
        me.record = {{"uid", me.uid},
                     {"name", me.name},
                     {"chips", me.chips},
                     {"pos", 0},
                     {"double", false},
                     {"nowPlaying", radio.currentChannelName()},
                     {"isChannelShared", radio.isChannelShared()},
                     {"status", me.status}};
        // The reply's own fields overwrite the local defaults key by key. A "chips" entry in
        // m.self replaces the one in the record, while me.chips keeps the local value.
        for (const auto& [key, v] : m.self.items()) me.record[key] = v;
        // Set before createGame(), so the lobby already holds the new room id when the table is
        // created.
        if (m.roomId) inject<Lobby>().setRoomId(*m.roomId);
        inject<GameManager>().createGame(*m.table, std::move(me));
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
