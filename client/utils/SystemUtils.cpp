#include "utils/SystemUtils.h"

#include <string>

#include "platform/services/Device.h"
#include "utils/DeviceUtils.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("SystemUtils");

void logMemory() {
    platform::services::MemoryFigures figures;
    if (auto* device = DeviceUtils::instance().device()) figures = device->memory();
    logger.warn("Collecting garbage. Total Memory: " + std::to_string(figures.usedBytes) +
                " Free Memory: " + std::to_string(figures.freeBytes));
}

}  // namespace

// Memory is owned deterministically here: nothing waits for a collector, so the release step
// has nothing to do beyond the two log lines around it.
void SystemUtils::collectGarbage() {
    logMemory();
    logMemory();
}

}  // namespace okey
