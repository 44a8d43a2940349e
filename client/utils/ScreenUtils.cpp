/*
 * Looks up the current Runtime at each call and keeps no pointer to it, so the answers follow a
 * runtime that starts or stops.
 */
#include "utils/ScreenUtils.h"

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace okey {

// With a scale factor of 2, for example, 60 design units become 30 stage units.
float du(double designUnits) { return static_cast<float>(designUnits / AppConstants::SCALE_FACTOR); }

platform::display::Rect screen() {
    if (auto* runtime = platform::core::Runtime::current()) return runtime->stage().visibleRect();
    return {0, 0, Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT};
}

float stageWidth() {
    if (auto* runtime = platform::core::Runtime::current()) return runtime->stage().stageWidth();
    return Constants::STAGE_WIDTH;
}

platform::display::Juggler* juggler() {
    auto* runtime = platform::core::Runtime::current();
    return runtime ? &runtime->juggler() : nullptr;
}

}  // namespace okey
