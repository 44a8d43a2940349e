#include "support/SignInState.h"

#include "models/Experience.h"
#include "models/User.h"
#include "utils/BlacklistUtils.h"
#include "utils/DailyBonusUtils.h"
#include "utils/GiftingUtils.h"
#include "utils/LuckyBonusUtils.h"
#include "utils/SettingUtils.h"
#include "utils/VersionTracker.h"

namespace okey::testsupport {

void resetSignInState() {
    VersionTracker::instance().reset();
    SettingUtils::instance().reset();
    Experience::reset();
    DailyBonusUtils::reset();
    GiftingUtils::instance().reset();
    BlacklistUtils::instance().reset();
    LuckyBonusUtils::reset();
    User::resetStatics();
}

}  // namespace okey::testsupport
