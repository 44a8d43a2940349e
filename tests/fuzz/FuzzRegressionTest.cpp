// Every seed and every crash input kept from fuzzing, run through its target in the ordinary
// build, so a crash once found stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace okey::fuzz {
namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

// Looks under tests/fuzz/corpus and tests/fuzz/crashes for a folder with the target's name. A
// folder that does not exist is skipped, so a target with no kept crash needs no empty one. Names
// starting with a dot are left out.
std::vector<std::filesystem::path> inputsOf(const std::string& name) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "crashes"}) {
        const auto dir = std::filesystem::path(KESTROVA_SOURCE_DIR) / "tests/fuzz" / kind / name;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
    }
    return files;
}

// A name that matches no folder gives an empty list and fails here, instead of passing because
// nothing ran. A crash ends the test program; a non-zero return is a plain failure, and the trace
// names the input file.
void runAll(const std::string& name, Target target) {
    const auto files = inputsOf(name);
    EXPECT_FALSE(files.empty()) << "no seeds for " << name;
    for (const auto& f : files) {
        SCOPED_TRACE(f.string());
        std::ifstream in(f, std::ios::binary);
        // The whole file is read unchanged, zero bytes included, since the length goes to the
        // target separately.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

TEST(FuzzInputs, ReceivePath) { runAll("receive", receivePath); }
TEST(FuzzInputs, SettingsFile) { runAll("settings", settingsFile); }
TEST(FuzzInputs, RadioList) { runAll("radio", radioList); }

}  // namespace
}  // namespace okey::fuzz
