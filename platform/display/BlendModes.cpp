/*
 * Translates blend mode names and source/destination factor pairs into the renderer's fixed set of
 * modes. Names live in one table, which starts with the built-in ones and grows through
 * registerBlendMode(). An entry may hold no mode, meaning inherit, so a lookup needs its separate
 * known flag to tell that case from a missing name.
 */
#include "platform/display/BlendModes.h"

#include <map>

#include "platform/core/Log.h"

namespace platform::display {
namespace {

struct Entry {
    std::optional<BlendMode> mode;  // nullopt: inherit
};

std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> r = {
        {"auto", {std::nullopt}},
        {"none", {BlendMode::None}},
        {"normal", {BlendMode::Normal}},
        {"add", {BlendMode::Add}},
        {"multiply", {BlendMode::Multiply}},
        {"mask", {BlendMode::Mask}},
        {"maskinverted", {BlendMode::MaskInverted}},
    };
    return r;
}

std::optional<BlendMode> fromFactors(BlendFactor s, BlendFactor d) {
    using F = BlendFactor;
    if (s == F::One && d == F::Zero) return BlendMode::None;
    // One and SourceAlpha give the same result as source factor here and for Add, so the mode does
    // not record which was asked for.
    if ((s == F::One || s == F::SourceAlpha) && d == F::OneMinusSourceAlpha) return BlendMode::Normal;
    if ((s == F::One || s == F::SourceAlpha) && d == F::One) return BlendMode::Add;
    if (s == F::DestinationColor && (d == F::Zero || d == F::OneMinusSourceAlpha)) return BlendMode::Multiply;
    if (s == F::Zero && d == F::SourceAlpha) return BlendMode::Mask;
    if (s == F::Zero && d == F::OneMinusSourceAlpha) return BlendMode::MaskInverted;
    return std::nullopt;
}

}  // namespace

// A refused pair leaves the table untouched, so an earlier entry under the same name stays in
// force.
bool registerBlendMode(std::string name, BlendFactor source, BlendFactor destination) {
    auto mode = fromFactors(source, destination);
    if (!mode) {
        core::logWarn("blend mode \"" + name + "\": factor pair not supported by the renderer");
        return false;
    }
    registry()[std::move(name)] = Entry{mode};
    return true;
}

std::optional<BlendMode> blendModeByName(std::string_view name, bool* known) {
    auto& r = registry();
    auto it = r.find(name);
    if (known) *known = it != r.end();
    return it != r.end() ? it->second.mode : std::nullopt;
}

// Returns the built-in name, not a registered one: a custom name registered with One and One comes
// back as "add".
std::string_view blendModeName(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: return "normal";
        case BlendMode::None: return "none";
        case BlendMode::Add: return "add";
        case BlendMode::Multiply: return "multiply";
        case BlendMode::Mask: return "mask";
        case BlendMode::MaskInverted: return "maskinverted";
    }
    return "normal";
}

}  // namespace platform::display
