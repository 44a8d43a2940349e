/*
 * Seats the player when the server agrees and explains the refusal when it does not. On success
 * the lobby's room id is updated before GameManager takes the seat; a success without a position
 * changes nothing. Every other result ends in a dialog and leaves the models alone.
 */
#include "commands/response/SitRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "utils/UIUtils.h"

namespace okey {

namespace r = table_replies;

void SitRespCmd::execute() {
    const auto& m = event().as<SitMsg>();
    const auto result = m.result;
    if (result == 0) {
        if (!m.pos) return;  // logged where it was read
        if (m.roomId) inject<Lobby>().setRoomId(*m.roomId);
        inject<GameManager>().sit(*m.pos, m.owner, m.me);
        return;
    }
    const std::string sorry = "Üzgünüz";
    // A missing result becomes -1, which has no case, so it gets the default text like an unknown
    // code.
    switch (result.value_or(-1)) {
        case 1: UIUtils::showDialog("Oyun Kapanmış", "Oyun kapanmış, oyun listesine döndünüz."); break;
        case 1001: UIUtils::showDialog(sorry, "Oturmak istediğiniz pozisyon dolu."); break;
        case 1002: UIUtils::showDialog(sorry, "Zaten oturmuşsunuz."); break;
        case 1003:
            UIUtils::showDialog(sorry, "Masadaki oyun başlamış. Lütfen oturmak için oyunun bitmesini bekleyin.");
            break;
        case 1005: UIUtils::showDialog(sorry, "Masada sizinle aynı IP adresine sahip biri oturmakta."); break;
        case 1006: UIUtils::showDialog(sorry, "Masaya oturmak için yeterli çipiniz bulunmamaktadır."); break;
        // The one refusal that quotes the player's chips, formatted by table_replies.
        case 1008:
            UIUtils::showDialog("Uyarı", "Hile/Şirket Riski Sebebiyle Sahip Olduğunuz " + r::myChipsText() +
                                             " Çip'le Bu Odada Masaya Seyirci Olarak Katılabilir, Ancak Masaya "
                                             "Oturamazsınız.");
            break;
        default: UIUtils::showDialog(sorry, "Seçmiş olduğunuz masadaki oyun başlamıştır."); break;
    }
}

}  // namespace okey
