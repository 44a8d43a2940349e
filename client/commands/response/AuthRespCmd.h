#pragma once
// The authorisation reply (and the room-list reply, which shares its type): fills every model
// from the account block and raises "userAuthorized"; a ban shows why and until when.
#include <string>

#include "events/ServerResponse.h"
#include "platform/mvc/Command.h"

namespace okey {

class AuthRespCmd : public platform::mvc::CommandFor<ServerResponse> {
public:
    void execute() override;

    // "2025-01-31 23:59..." -> "31-01-2025 Saat 23:59"; a 10-character date ends in " Saat ".
    static std::string banDate(const std::string& till);
    // The ban dialog's title and message for the account status.
    static std::pair<std::string, std::string> banTexts(int status, const std::string& date);

private:
    void accepted();
    void fillModels();
    void bannedReply();
};

}  // namespace okey
