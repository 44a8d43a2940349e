#include "commands/RootReadyCmd.h"

#include <memory>
#include <optional>

#include "constants/ViewKeys.h"
#include "net/ConnectionManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/services/Device.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/DeviceUtils.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"

namespace okey {
namespace {

// The network watch runs on the per-frame scheduler, so it halts in the background.
ConnectionManager::Repeater frameRepeater(platform::core::Runtime& runtime) {
    return [&runtime](double seconds, std::function<void()> tick) {
        std::weak_ptr<platform::display::DelayedCall> call = runtime.juggler().repeatCall(std::move(tick), seconds);
        return platform::core::Connection([call] {
            auto* current = platform::core::Runtime::current();
            if (auto c = call.lock(); c && current) current->juggler().remove(*c);
        });
    };
}

std::optional<bool> deviceReachability() {
    platform::services::Device* device = DeviceUtils::instance().device();
    if (!device || !device->reachabilitySupported()) return std::nullopt;
    return device->reachable();
}

}  // namespace

void RootReadyCmd::execute() {
    platform::ui::Theme::install(std::make_shared<KestrovaTheme>());
    auto* runtime = platform::core::Runtime::current();
    if (runtime) runtime->stage().color = platform::display::Color::rgb(0x000000);
    auto& connection = inject<ConnectionManager>();
    if (runtime) connection.setRepeater(frameRepeater(*runtime));
    connection.setReachability(deviceReachability);
    connection.init();
    UIUtils::init();
    ViewManager::instance().openView(ViewKeys::LOGIN);
}

}  // namespace okey
