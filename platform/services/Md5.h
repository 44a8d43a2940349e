#pragma once
#include <string>
#include <string_view>

namespace platform::services {

// Lower-case hexadecimal MD5 of the text's UTF-8 bytes.
std::string md5Hex(std::string_view utf8);

}  // namespace platform::services
