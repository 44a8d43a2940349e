// A settings file of arbitrary bytes, read as the start-up reads it, without the environment.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzTargets.h"
#include "constants/AppConstants.h"

namespace okey::fuzz {

int settingsFile(const std::uint8_t* data, std::size_t size) {
    // Made once per process and named by its process id, so fuzzers running side by side do not
    // write over each other's file.
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("kestrova-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const auto file = dir / "kestrova.conf";
    {
        // The inner block closes the stream, so all bytes are in the file before load opens it.
        // Truncating removes the tail of a longer earlier input.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The lookup finds no variable, so the result depends on the file alone; the reset then drops
    // the loaded values before the next input.
    AppConstants::load(file, dir, [](const std::string&) { return std::optional<std::string>(); });
    AppConstants::reset();
    return 0;
}

}  // namespace okey::fuzz
