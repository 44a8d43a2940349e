/*
 * Explains two refusals of a start request, 1002 and 1005; other results, success included, do
 * nothing here.
 */
#include "commands/response/StartGameRespCmd.h"

#include "utils/UIUtils.h"

namespace okey {

void StartGameRespCmd::execute() {
    const auto& m = event().as<ResultMsg>();
    if (m.result == 1002) UIUtils::showDialog("Eksik Oyuncu", "Oyunu Başlatmak İçin Yeterli Sayıda Oyuncu Yok.");
    else if (m.result == 1005) UIUtils::showDialog("Başlatma Hatası", "3 Kişi ile Bu Oyun Başlatılamaz.");
}

}  // namespace okey
