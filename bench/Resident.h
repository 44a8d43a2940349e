#pragma once
// The resident memory of this process, as the benchmarks report it.
#include <fstream>
#include <string>

namespace okey::bench {

// VmRSS in MB; 0 when /proc cannot tell.
inline double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace okey::bench
