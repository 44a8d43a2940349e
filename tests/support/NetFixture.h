#pragma once
// The connection's singletons on a real bus and injector, over a RecordingSocket, with the
// router mapped to "incomingMessage" as the context maps it. Traces are captured.
#include <memory>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "models/MessageController.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "support/LogCapture.h"
#include "support/RecordingSocket.h"

namespace okey::testsupport {

class NetFixture {
public:
    NetFixture();
    ~NetFixture();

    // Connects and lets the attempt succeed; the sign-in message that follows is cleared.
    void connect();
    // Records the ServerResponse types raised, in order, for the given types.
    void recordResponses(const std::vector<std::string>& types);

    platform::mvc::EventBus bus;
    platform::mvc::Injector injector;
    platform::mvc::CommandMap commands{bus, injector};
    RecordingSocket* socket = nullptr;  // owned by the connection manager once connected
    ConnectionManager& cm();
    MessageController& router();
    ServiceManager& service();

    std::vector<std::string> responses;  // "type" per raised response
    std::vector<nlohmann::ordered_json> responseMessages;
    LogCapture log;

private:
    std::unique_ptr<RecordingSocket> pending_;
    platform::core::ConnectionBag listeners_;
};

}  // namespace okey::testsupport
