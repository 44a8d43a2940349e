#include "commands/response/GetChipsRespCmd.h"

#include "models/User.h"
#include "net/JsonRead.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"

namespace okey {

void GetChipsRespCmd::execute() {
    // Without a number there is nothing to set: the chips stay as they were.
    const auto chips = json::number(event().message, "chips");
    if (!chips) return;
    auto& user = inject<User>();
    if (user.chips() && *chips > *user.chips() && !SoundManager::skipGetChips)
        SoundManager::instance().playSound(SoundList::ADD_CHIPS);
    SoundManager::skipGetChips = false;
    user.setChips(*chips);
}

}  // namespace okey
