#pragma once
// The table's server-response types and their commands, for the context to map in its order.
#include "platform/mvc/CommandMap.h"

namespace okey {

struct TableMappings {
    static void mapCommands(platform::mvc::CommandMap& commands);
};

}  // namespace okey
