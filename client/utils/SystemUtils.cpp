#include "utils/SystemUtils.h"

#include <malloc.h>

#include <string>

#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("SystemUtils");

void logMemory() {
    const struct mallinfo2 info = mallinfo2();
    logger.warn("Collecting garbage. Total Memory: " + std::to_string(info.uordblks) +
                " Free Memory: " + std::to_string(info.fordblks));
}

}  // namespace

void SystemUtils::collectGarbage() {
    logMemory();
    malloc_trim(0);
    logMemory();
}

}  // namespace okey
