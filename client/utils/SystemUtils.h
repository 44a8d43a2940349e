#pragma once

namespace okey {

class SystemUtils {
public:
    SystemUtils() = delete;

    // Logs the heap figures, hands free heap pages back to the system, logs them again.
    static void collectGarbage();
};

}  // namespace okey
