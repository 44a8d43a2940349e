#pragma once
// What the connection adds to the application context, for the context to call in its own order.
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"

namespace okey {

struct NetMappings {
    // "networkLost" -> NetworkLostCmd, "canConnect" -> TryConnectingCmd,
    // "incomingMessage" -> ConnectionMessageCmd.
    static void mapCommands(platform::mvc::CommandMap& commands);
    // ConnectionManager, MessageController, ServiceManager: the first three shared objects. They
    // find the EventBus, the ServiceLoop, the Device and the Juggler in the injector.
    static void mapSingletons(platform::mvc::Injector& injector);
};

}  // namespace okey
