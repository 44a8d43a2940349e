#pragma once
// Small helpers shared by the table reply commands.
#include <string>

namespace okey::table_replies {

// The player's chips in the "$" form, as the refusal texts show them.
std::string myChipsText();

}  // namespace okey::table_replies
