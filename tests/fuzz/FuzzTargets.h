#pragma once
// The fuzzed inputs from outside, each one a function of the bytes: libFuzzer's entry points call
// them, and a test runs them over the seed corpus and every crash input kept in crashes/.
#include <cstddef>
#include <cstdint>

namespace okey::fuzz {

// Bytes from the game server, through framing, decoding, routing and the commands, in the app
// state named by the first byte (signed in, at a table, watching, my take, my throw).
int receivePath(const std::uint8_t* data, std::size_t size);
// A settings file.
int settingsFile(const std::uint8_t* data, std::size_t size);
// The radio list document, as the HTTP service hands it over.
int radioList(const std::uint8_t* data, std::size_t size);

}  // namespace okey::fuzz
