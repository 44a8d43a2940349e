/*
 * Builds short sound effects as float samples and saves them as 16-bit WAV files. Each recipe
 * starts from a silent buffer and lets the tone, knock and sweep generators add their waves to it,
 * so layers may overlap. soundSet pairs names with these recipes without running them; writeWav
 * takes finished samples and is the one place where the summed level is limited. Recipes share no
 * state, so a sound does not depend on what was made before it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr int kRate = 44100;
constexpr float tau = 2 * std::numbers::pi_v<float>;

// Sets only the least length, with the fraction of a sample cut off: the generators lengthen the
// buffer when a sound runs past its end.
std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// Fixed-seed noise: the same samples every run.
struct Noise {
    // Any start value but zero works; from zero the shifts below would give zero for ever.
    std::uint32_t s = 0x9E3779B9u;
    float next() {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        return (s & 0xFFFFFF) / float(0x800000) - 1.0f;
    }
};

// A bell-like tone: a few harmonics with an exponential decay.
void tone(std::vector<float>& out, float start, float freq, float length, float gain, float decay,
          float attack = 0.004f, std::initializer_list<float> harmonics = {1.0f, 0.35f, 0.12f}) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    if (out.size() < i0 + n) out.resize(i0 + n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = i / float(kRate);
        // Three factors: a linear rise over the attack, the decay, and a fall to zero in the last
        // 10 ms, without which the cut-off wave would click.
        const float env = std::min(1.0f, t / attack) * std::exp(-t * decay) * std::min(1.0f, (length - t) / 0.01f);
        float v = 0;
        int h = 1;
        // The position in the list sets the multiple: with freq 440 the default amplitudes go to
        // 440, 880 and 1320 Hz.
        for (float amp : harmonics) v += amp * std::sin(tau * freq * h++ * t);
        out[i0 + i] += gain * env * v;
    }
}

// A click of filtered noise with a pitched body: tiles on wood, buttons.
void knock(std::vector<float>& out, float start, float body, float length, float gain, float bright) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    if (out.size() < i0 + n) out.resize(i0 + n, 0.0f);
    Noise noise;
    float lp = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = i / float(kRate);
        // One-pole low-pass: bright near 1 lets the noise through almost unchanged, 0.15 leaves a
        // dull thud.
        lp += bright * (noise.next() - lp);
        // Scaled to the length, so a knock has faded to exp(-6), about 0.0025, at its end and
        // needs no closing ramp.
        const float env = std::exp(-t * (6.0f / length));
        // The factor starts at 1.6 and settles towards 1, so a body of 140 begins at 224 Hz.
        const float pitch = body * (1.0f + 0.6f * std::exp(-t * 60));
        out[i0 + i] += gain * env * (0.55f * lp + 0.6f * std::sin(tau * pitch * t) * std::exp(-t * 25));
    }
}

void sweep(std::vector<float>& out, float start, float f0, float f1, float length, float gain) {
    const auto i0 = static_cast<std::size_t>(start * kRate);
    const auto n = static_cast<std::size_t>(length * kRate);
    if (out.size() < i0 + n) out.resize(i0 + n, 0.0f);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float u = i / float(n);
        // Summing the phase keeps the wave continuous while the frequency moves. The square delays
        // the glide: from 380 to 900 the midpoint is 380 + 520 * 0.25 = 510 Hz.
        phase += tau * (f0 + (f1 - f0) * u * u) / kRate;
        const float env = std::sin(std::numbers::pi_v<float> * u);
        out[i0 + i] += gain * env * (std::sin(phase) + 0.3f * std::sin(2 * phase));
    }
}

std::vector<float> addChips() {
    auto s = silence(0.45f);
    const float notes[] = {1568, 2093, 1760, 2349, 2637};
    for (int i = 0; i < 5; ++i) tone(s, i * 0.06f, notes[i], 0.18f, 0.22f, 22, 0.002f, {1.0f, 0.5f, 0.25f, 0.1f});
    return s;
}
std::vector<float> balloon() {
    auto s = silence(0.15f);
    sweep(s, 0, 380, 900, 0.09f, 0.45f);
    knock(s, 0, 600, 0.05f, 0.2f, 0.5f);
    return s;
}
std::vector<float> chest() {
    auto s = silence(1.25f);
    const float chord[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) tone(s, i * 0.09f, chord[i], 0.9f, 0.18f, 3.5f, 0.01f);
    // The whole chord sounds again at 0.45 s, over the broken one still ringing, and lasts to 1.25
    // s, the full buffer.
    for (int i = 0; i < 4; ++i) tone(s, 0.45f, chord[i], 0.8f, 0.12f, 3.0f, 0.02f);
    for (int i = 0; i < 10; ++i) tone(s, 0.5f + i * 0.06f, 2093.0f + (i % 3) * 440, 0.2f, 0.06f, 18, 0.002f, {1.0f});
    return s;
}
std::vector<float> click() {
    auto s = silence(0.03f);
    knock(s, 0, 1800, 0.03f, 0.5f, 0.9f);
    return s;
}
std::vector<float> friendNotif() {
    auto s = silence(0.5f);
    tone(s, 0, 1318.5f, 0.3f, 0.28f, 9);
    tone(s, 0.12f, 1760, 0.38f, 0.28f, 8);
    return s;
}
std::vector<float> gameStarted() {
    auto s = silence(0.6f);
    const float notes[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) tone(s, i * 0.12f, notes[i], 0.36f - i * 0.02f, 0.27f, 7);
    return s;
}
std::vector<float> playerSit() {
    auto s = silence(0.2f);
    knock(s, 0, 140, 0.18f, 0.7f, 0.15f);
    return s;
}
std::vector<float> select() {
    auto s = silence(0.06f);
    tone(s, 0, 1200, 0.06f, 0.25f, 40, 0.002f, {1.0f});
    return s;
}
std::vector<float> sendGift() {
    auto s = silence(0.6f);
    sweep(s, 0, 700, 2200, 0.35f, 0.18f);
    for (int i = 0; i < 6; ++i) tone(s, 0.08f + i * 0.06f, 1800.0f + i * 260, 0.18f, 0.09f, 20, 0.002f, {1.0f});
    return s;
}
std::vector<float> takeTile() {
    auto s = silence(0.09f);
    knock(s, 0, 520, 0.08f, 0.55f, 0.35f);
    return s;
}
std::vector<float> throwTile() {
    auto s = silence(0.1f);
    knock(s, 0, 800, 0.06f, 0.7f, 0.7f);
    knock(s, 0.035f, 650, 0.05f, 0.25f, 0.6f);
    return s;
}
std::vector<float> turnCame() {
    auto s = silence(0.55f);
    tone(s, 0, 987.77f, 0.25f, 0.26f, 8);
    tone(s, 0.16f, 1318.5f, 0.38f, 0.26f, 7);
    return s;
}
std::vector<float> winGame() {
    auto s = silence(0.95f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 3; ++i) tone(s, i * 0.11f, notes[i], 0.2f, 0.24f, 10);
    tone(s, 0.33f, notes[3], 0.6f, 0.28f, 4);
    tone(s, 0.33f, notes[1], 0.6f, 0.14f, 4);
    return s;
}
}  // namespace

std::vector<SoundDef> soundSet() {
    return {{"add_chips", addChips},
            {"balloon", balloon},
            {"chest", chest},
            {"click", click},
            {"friend_notif", friendNotif},
            {"game_started", gameStarted},
            {"player_sit", playerSit},
            {"select", select},
            {"send_gift", sendGift},
            {"take_tile", takeTile},
            {"throw_tile", throwTile},
            {"turn_came", turnCame},
            {"win_game", winGame}};
}

void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot write " + path);
    // Bytes go out low first by shifting, so the file is little-endian on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) { f.put(static_cast<char>(v & 0xFF)), f.put(static_cast<char>(v >> 8)); };
    // Two bytes a sample. The RIFF size adds 36 for the rest of the header: 4 for WAVE, 24 for the
    // fmt chunk, 8 for the data chunk's head.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVE", 4);
    f.write("fmt ", 4), u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
    f.write("data", 4), u32(bytes);
    for (float v : samples) {
        // Clamped before scaling, since overlapping layers can sum past 1; 32000 keeps the result
        // inside the 16-bit range.
        const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f));
        u16(static_cast<std::uint16_t>(q));
    }
}

}  // namespace assetgen
