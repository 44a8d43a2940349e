#include "commands/response/StartGameRespCmd.h"

#include "commands/response/TableReplies.h"
#include "utils/UIUtils.h"

namespace okey {

void StartGameRespCmd::execute() {
    const auto result = table_replies::result(event().message);
    if (result == 1002) UIUtils::showDialog("Eksik Oyuncu", "Oyunu Başlatmak İçin Yeterli Sayıda Oyuncu Yok.");
    else if (result == 1005) UIUtils::showDialog("Başlatma Hatası", "3 Kişi ile Bu Oyun Başlatılamaz.");
}

}  // namespace okey
