#include "commands/AppDeactivatedCmd.h"

#include "commands/AppActivatedCmd.h"
#include "models/UserInfo.h"
#include "net/ConnectionManager.h"

namespace okey {

void AppDeactivatedCmd::execute() {
    if (AppActivatedCmd::deactiveFor) AppActivatedCmd::deactiveFor(0);
    inject<ConnectionManager>().appDeactivated();
    UserInfo::appActive = false;
}

}  // namespace okey
