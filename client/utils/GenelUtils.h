#pragma once
// Turkish name forms for the table's system messages, and cutting text on UTF-16 units.
#include <cstddef>
#include <string>
#include <string_view>

namespace okey {

class GenelUtils {
public:
    GenelUtils() = delete;

    // "Şule Ç." -> "Şule": drops a trailing blank, initial and full stop. A name without that
    // ending is returned whole, so "Mehmet" stays "Mehmet".
    static std::string removeSurname(std::string_view word);
    // The dative ending to write right after a name: "'ya", "'ye", "'a" or "'e" by vowel harmony.
    static std::string findYKaynasma(std::string_view word);
    // The first `units` UTF-16 units of a UTF-8 text, never ending inside a character.
    static std::string cutUtf16(std::string_view text, std::size_t units);
};

}  // namespace okey
