#include "commands/RootReadyCmd.h"

#include <memory>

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

}  // namespace

void RootReadyCmd::execute() {
    KestrovaTheme::install();
    auto* runtime = platform::core::Runtime::current();
    if (runtime) runtime->stage().color = platform::display::Color::rgb(0x000000);
    auto& connection = inject<ConnectionManager>();
    if (runtime) connection.setRepeater(frameRepeater(*runtime));
    // The device's reachability and its change notices: losses and returns are noticed at once,
    // not only by the periodic watch.
    if (platform::services::Device* device = DeviceUtils::instance().device()) connection.watchDevice(*device);
    connection.init();
    UIUtils::init();
    ViewManager::instance().openView(ViewKeys::LOGIN);
}

}  // namespace okey
