/*
 * Ties three connection events to the command classes that handle them and registers the
 * connection, message and service objects as shared instances; neither function keeps state, so
 * the bindings live in the map or injector passed in.
 */
#include "net/NetMappings.h"

#include "commands/ConnectionMessageCmd.h"
#include "commands/NetworkLostCmd.h"
#include "commands/TryConnectingCmd.h"
#include "events/AppEvent.h"
#include "events/ConnectionEvent.h"
#include "models/MessageController.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"

namespace okey {

void NetMappings::mapCommands(platform::mvc::CommandMap& commands) {
    commands.map<NetworkLostCmd>(AppEvent::NETWORK_LOST);
    commands.map<TryConnectingCmd>(AppEvent::CAN_CONNECT);
    commands.map<ConnectionMessageCmd>(std::string(ConnectionEvent::INCOMING_MESSAGE));
}

void NetMappings::mapSingletons(platform::mvc::Injector& injector) {
    injector.mapSingleton<ConnectionManager>();
    injector.mapSingleton<MessageController>();
    injector.mapSingleton<ServiceManager>();
}

}  // namespace okey
