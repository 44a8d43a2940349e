#pragma once
// Short sound effects synthesised from sines, noise and envelopes: 44.1 kHz mono 16-bit WAV.
#include <string>
#include <vector>

namespace assetgen {

struct SoundDef {
    std::string name;
    std::vector<float> (*make)();
};

// The app's sound list, one effect per name.
std::vector<SoundDef> soundSet();

void writeWav(const std::string& path, const std::vector<float>& samples);

}  // namespace assetgen
