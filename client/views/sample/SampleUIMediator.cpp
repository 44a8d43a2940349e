/*
 * Carries out the test page's two signals by calling SystemUtils and setting a flag on the
 * runtime.
 */
#include "views/sample/SampleUIMediator.h"

#include "platform/core/Runtime.h"
#include "utils/SystemUtils.h"

namespace okey {

void SampleUIMediator::onRegister() {
    connect(view().garbageSignal, [] { SystemUtils::collectGarbage(); });
    connect(view().statsSignal, [](bool on) {
        // Without a current runtime, flipping the switch does nothing.
        if (auto* runtime = platform::core::Runtime::current()) runtime->showStats = on;
    });
}

}  // namespace okey
