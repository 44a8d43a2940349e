#pragma once
#include "platform/mvc/Mediator.h"
#include "views/bugreport/VBugReport.h"

namespace okey {

// Sends the bug report with the client's log.
class VBugReportMediator : public platform::mvc::MediatorFor<VBugReport> {
public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace okey
