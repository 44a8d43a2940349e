#pragma once
// Fixed lists the screens show: the cities and countries a player belongs to, the quick chat texts.
#include <array>
#include <optional>
#include <string_view>

namespace okey {

class UIConstants {
public:
    UIConstants() = delete;

    struct City {
        std::string_view label;
        int data;  // the city id: the licence-plate code for a province, 82 to 94 for a country
    };
    struct Message {
        std::string_view label;
    };

    static const std::array<City, 94> CITIES;
    static const std::array<Message, 7> PREDEFINED_MESSAGES;

    // The label of a city id; none outside 1 to 94.
    static std::optional<std::string_view> cityLabel(int id);
};

}  // namespace okey
