/*
 * Builds the connection classes around one recording socket, so a test can play the server and
 * read the responses raised on the bus. Process-wide state is reset before and after, keeping
 * tests independent.
 */
#include "support/NetFixture.h"

#include "commands/ConnectionMessageCmd.h"
#include "events/ConnectionEvent.h"
#include "events/ServerResponse.h"
#include "app/ProcessState.h"

namespace okey::testsupport {

NetFixture::NetFixture() {
    resetProcessState();
    injector.mapValue(bus);
    injector.mapSingleton<ConnectionManager>();
    injector.mapSingleton<MessageController>();
    injector.mapSingleton<ServiceManager>();
    commands.map<ConnectionMessageCmd>(std::string(ConnectionEvent::INCOMING_MESSAGE));
    pending_ = std::make_unique<RecordingSocket>();
    socket = pending_.get();
    // The factory has one socket to give: pending_ is null after the first call, while the raw
    // pointer still reaches it.
    cm().setSocketFactory([this]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(pending_); });
}

NetFixture::~NetFixture() { resetProcessState(); }

ConnectionManager& NetFixture::cm() { return injector.get<ConnectionManager>(); }
MessageController& NetFixture::router() { return injector.get<MessageController>(); }
ServiceManager& NetFixture::service() { return injector.get<ServiceManager>(); }

void NetFixture::connect() {
    cm().connect();
    socket->acceptConnection();
    // Cleared after the accept, since connecting itself can write and flush.
    socket->clearWritten();
    socket->flushes = 0;
}

void NetFixture::recordResponses(const std::vector<std::string>& types) {
    for (const auto& t : types)
        listeners_ += bus.listenAs<ServerResponse>(t, [this](ServerResponse& r) {
            // Both lists grow together, so one index fits both.
            responses.push_back(r.type());
            responseMessages.push_back(r.message);
        });
}

}  // namespace okey::testsupport
