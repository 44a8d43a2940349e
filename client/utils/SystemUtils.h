#pragma once

namespace okey {

class SystemUtils {
public:
    SystemUtils() = delete;

    // Logs the memory figures before and after the release step.
    static void collectGarbage();
};

}  // namespace okey
