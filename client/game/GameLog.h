#pragma once
// Log lines of the game classes: "WARN [Class] message" / "ERROR [Class] message".
// One switch point: it writes to the platform log until the app's own logger is wired in.
#include <string_view>

namespace okey::gamelog {

void warn(std::string_view className, std::string_view message);
void error(std::string_view className, std::string_view message);

}  // namespace okey::gamelog
