// libFuzzer's entry point; KESTROVA_FUZZ_TARGET names the function of FuzzTargets.h it calls.
#include "FuzzTargets.h"

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libfontconfig\nleak:libfreetype\nleak:libharfbuzz\nleak:libdbus\n"
           "leak:libX11\nleak:libxcb\nleak:libasound\nleak:libpulse\nleak:libcurl\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return okey::fuzz::KESTROVA_FUZZ_TARGET(data, size);
}
