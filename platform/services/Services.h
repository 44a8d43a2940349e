#pragma once
// Every platform service the app talks to, as one set of references. The desktop build fills it
// with LinuxServices, tests with testing::FakeServices.
#include "platform/services/AppHost.h"
#include "platform/services/AppStore.h"
#include "platform/services/Device.h"
#include "platform/services/Facebook.h"
#include "platform/services/GooglePlay.h"
#include "platform/services/Http.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Push.h"
#include "platform/services/RatingDialog.h"
#include "platform/services/ServiceLoop.h"
#include "platform/services/Sound.h"
#include "platform/services/TcpSocket.h"

namespace platform::services {

struct Services {
    ServiceLoop& loop;
    TcpSocket& socket;
    Http& http;
    Facebook& facebook;
    AppStore& appStore;
    GooglePlay& googlePlay;
    Push& push;
    LocalNotifications& notifications;
    Device& device;
    RatingDialog& rating;
    Sound& sound;
    AppHost& host;
};

}  // namespace platform::services
