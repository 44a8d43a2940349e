#pragma once
// Blend modes by name. Built in: "auto" (the parent's), "none", "normal", "add", "multiply",
// "mask", "maskinverted". Custom factor pairs map onto the back end's modes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Renderer.h"

namespace platform::display {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationColor, SourceColor };

// Registering a name again is harmless. False (and logged) for a factor pair the back end lacks.
bool registerBlendMode(std::string name, BlendFactor source, BlendFactor destination);
// nullopt for "auto" and for unknown names (see `known`).
std::optional<BlendMode> blendModeByName(std::string_view name, bool* known = nullptr);
std::string_view blendModeName(BlendMode mode);

}  // namespace platform::display
