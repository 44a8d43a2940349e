#include "commands/response/GetChipsRespCmd.h"

#include "models/User.h"
#include "utils/SoundList.h"
#include "utils/SoundManager.h"

namespace okey {

void GetChipsRespCmd::execute() {
    // Without a number there is nothing to set: the chips stay as they were.
    const auto& chips = event().as<GetChipsMsg>().chips;
    if (!chips) return;
    auto& user = inject<User>();
    if (user.chips() && *chips > *user.chips() && !SoundManager::skipGetChips)
        SoundManager::instance().playSound(SoundList::ADD_CHIPS);
    SoundManager::skipGetChips = false;
    user.setChips(*chips);
}

}  // namespace okey
