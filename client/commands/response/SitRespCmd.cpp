#include "commands/response/SitRespCmd.h"

#include "commands/response/TableReplies.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "objects/TableRecords.h"
#include "utils/UIUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

namespace r = table_replies;

void SitRespCmd::execute() {
    const Json& m = event().message;
    const auto result = r::result(m);
    if (result == 0) {
        const auto pos = r::seat(m, "pos");
        if (!pos) {
            RLogger("SitRespCmd").error("Sit reply dropped, bad seat: " + m.dump());
            return;
        }
        if (auto room = r::roomId(m)) inject<Lobby>().setRoomId(*room);
        inject<GameManager>().sit(*pos, TableRecords::flag(m, "owner"), json::object(m, "me"));
        return;
    }
    const std::string sorry = "Üzgünüz";
    switch (result.value_or(-1)) {
        case 1: UIUtils::showDialog("Oyun Kapanmış", "Oyun kapanmış, oyun listesine döndünüz."); break;
        case 1001: UIUtils::showDialog(sorry, "Oturmak istediğiniz pozisyon dolu."); break;
        case 1002: UIUtils::showDialog(sorry, "Zaten oturmuşsunuz."); break;
        case 1003:
            UIUtils::showDialog(sorry, "Masadaki oyun başlamış. Lütfen oturmak için oyunun bitmesini bekleyin.");
            break;
        case 1005: UIUtils::showDialog(sorry, "Masada sizinle aynı IP adresine sahip biri oturmakta."); break;
        case 1006: UIUtils::showDialog(sorry, "Masaya oturmak için yeterli çipiniz bulunmamaktadır."); break;
        case 1008:
            UIUtils::showDialog("Uyarı", "Hile/Şirket Riski Sebebiyle Sahip Olduğunuz " + r::myChipsText() +
                                             " Çip'le Bu Odada Masaya Seyirci Olarak Katılabilir, Ancak Masaya "
                                             "Oturamazsınız.");
            break;
        default: UIUtils::showDialog(sorry, "Seçmiş olduğunuz masadaki oyun başlamıştır."); break;
    }
}

}  // namespace okey
