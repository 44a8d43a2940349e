#pragma once
// Every scripted fake and their loop, owned together. The loop's clock is manual: advance()
// moves it, so delayed answers come when a test says.
#include "platform/services/Services.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeAppStore.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeFacebook.h"
#include "platform/testing/FakeGooglePlay.h"
#include "platform/testing/FakeHttp.h"
#include "platform/testing/FakeLocalNotifications.h"
#include "platform/testing/FakePush.h"
#include "platform/testing/FakeRatingDialog.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/FakeTcpSocket.h"

namespace platform::testing {

class FakeServices {
public:
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    services::Services services() {
        return {loop, socket, http, facebook, appStore, googlePlay, push, notifications, device, rating, sound, host};
    }
    // Moves the loop's clock and delivers what is due.
    void advance(double ms) {
        nowMs += ms;
        loop.drain();
    }

    double nowMs = 0;
    services::ServiceLoop loop{[this] { return nowMs; }};
    FakeTcpSocket socket{loop};
    FakeHttp http{loop};
    FakeFacebook facebook{loop};
    FakeAppStore appStore{loop};
    FakeGooglePlay googlePlay{loop};
    FakePush push{loop};
    FakeLocalNotifications notifications;
    FakeDevice device{loop};
    FakeRatingDialog rating;
    FakeSound sound;
    FakeAppHost host;
};

}  // namespace platform::testing
