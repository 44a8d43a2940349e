/*
 * Takes the player out of the game and then chooses where to go. Results 0, 1 and 1001 lead to the
 * game list, while 2 leads through a dialog to the room list.
 */
#include "commands/response/LeaveGameRespCmd.h"

#include "constants/ViewKeys.h"
#include "models/GameManager.h"
#include "models/ServiceManager.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void LeaveGameRespCmd::execute() {
    const auto& m = event().as<ResultMsg>();
    const auto result = m.result;
    // Any other result, or none, leaves the game and the view as they are.
    if (!result || (*result != 0 && *result != 1 && *result != 2 && *result != 1001)) return;
    inject<GameManager>().leaveGame();
    auto& views = ViewManager::instance();
    if (*result != 2) {
        views.openView(ViewKeys::GAME_LIST);
        if (*result == 1)
            UIUtils::showDialog("Masadan Atıldınız!", "Uzun Süredir Oynamadığınız İçin Masadan Atıldınız.");
        return;
    }
    // Out of the room for lack of chips: both buttons go back to the room list.
    auto* service = &inject<ServiceManager>();
    // The dialog may call this after execute() has returned, so it captures the service pointer by
    // value and nothing of the command.
    auto backToRooms = [service] {
        service->leaveRoom();
        service->getRooms();
        ViewManager::instance().openView(ViewKeys::ROOM_LIST);
    };
    UIUtils::showDialog(
        "Odadan Düştün!", "Oyuna diğer odalarda devam edebilir veya Çip satın alıp bu odaya girebilirsin.",
        "Çip Satın Al",
        [backToRooms] {
            // The shop is opened last, after the room list.
            backToRooms();
            ViewManager::instance().openView(ViewKeys::BUY_CHIPS);
        },
        "Tamam", backToRooms);
}

}  // namespace okey
