#include "commands/response/GetChipsRespCmd.h"

#include "models/User.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"

namespace okey {

void GetChipsRespCmd::execute() {
    const auto& chips = event().as<GetChipsMsg>().chips;
    auto& user = inject<User>();
    if (chips && user.chips() && *chips > *user.chips() && !SoundManager::skipGetChips)
        SoundManager::instance().playSound(SoundList::ADD_CHIPS);
    // The send-gift reply's silence is for this one reply, whatever it carries.
    SoundManager::skipGetChips = false;
    // Without a number there is nothing to set: the chips stay as they were.
    if (chips) user.setChips(*chips);
}

}  // namespace okey
