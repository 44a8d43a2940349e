#include "commands/RootReadyCmd.h"

#include <memory>

#include "constants/ViewKeys.h"
#include "net/ConnectionManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {

void RootReadyCmd::execute() {
    platform::ui::Theme::install(std::make_shared<KestrovaTheme>());
    if (auto* runtime = platform::core::Runtime::current())
        runtime->stage().color = platform::display::Color::rgb(0x000000);
    inject<ConnectionManager>().init();
    UIUtils::init();
    ViewManager::instance().openView(ViewKeys::LOGIN);
}

}  // namespace okey
