#pragma once
// One player record at a table (seated or watching), as the table messages carry it.
#include <string>

#include <nlohmann/json.hpp>

namespace okey {

struct TablePlayer {
    std::string uid;
    std::string name;
    int pos = -1;  // seat 0-3; -1 while watching
    double chips = 0;
    int status = 0;  // 3: admin, announced; 4: hidden admin, never listed
    bool isDouble = false;
    // The record as the server sent it, with the keys beyond these that screens show (counts, the
    // radio channel). The model keeps it in step with the fields above when it changes them.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();

    // The name a table message shows: administrators of status 3 are announced as "Admin".
    std::string announcedName() const { return status == 3 ? "Admin" : name; }

    friend bool operator==(const TablePlayer&, const TablePlayer&) = default;
};

}  // namespace okey
