#pragma once
// The level table of the server: records with "id" (the level as shown) and "xpRequired".
#include <nlohmann/json.hpp>

namespace okey {

class Experience {
public:
    Experience() = delete;
    // An array, or null before the first authorisation.
    inline static nlohmann::ordered_json levels;
    static void reset() { levels = nullptr; }
};

}  // namespace okey
