#pragma once
// One player record at a table (seated or watching), as the table messages carry it.
#include <string>

namespace okey {

struct TablePlayer {
    std::string uid;
    std::string name;
    int pos = -1;  // seat 0-3; -1 while watching
    double chips = 0;
    int status = 0;  // 3: admin, announced; 4: hidden admin, never listed
    bool isDouble = false;
};

}  // namespace okey
