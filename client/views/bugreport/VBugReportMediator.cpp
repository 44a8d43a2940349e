/*
 * Joins the popup to the server: a report goes out only if the connection is up at the moment of
 * sending, and the result picks thanks and closing, or the not-sent dialog with the popup left
 * open.
 */
#include "views/bugreport/VBugReportMediator.h"

#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "views/bugreport/Feedback.h"

namespace okey {

void VBugReportMediator::onRegister() {
    view().onRegister();
    connect(view().sendBugReportSignal, [this](const std::string& email, const std::string& message) {
        const bool connected = inject<ConnectionManager>().isConnectedToServer();
        if (Feedback::send(inject<ServiceManager>(), connected, email, message)) view().reportSent();
        else Feedback::showNotSent();
    });
}

void VBugReportMediator::onRemove() { view().onRemove(); }

}  // namespace okey
