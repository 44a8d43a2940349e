/*
 * Builds the desktop services around one shared loop and lends them out as a set of references.
 */
#include "platform/services/LinuxServices.h"

namespace platform::services {

LinuxServices::LinuxServices(LinuxServicesConfig c)
    : http_(loop_, std::move(c.http)),
      facebook_(loop_, std::move(c.facebook)),
      appStore_(loop_, std::move(c.appStore)),
      googlePlay_(loop_, std::move(c.googlePlay)),
      push_(loop_, std::move(c.push)),
      device_(loop_, std::move(c.device)),
      rating_(c.rating),
      sound_(std::move(c.sounds)),
      host_(loop_, std::move(c.host)) {}

Services LinuxServices::services() {
    // The list is positional, so its order must follow the fields of Services.
    return {loop_, socket_,        http_,   facebook_, appStore_, googlePlay_,
            push_, notifications_, device_, rating_,   sound_,    host_};
}

}  // namespace platform::services
