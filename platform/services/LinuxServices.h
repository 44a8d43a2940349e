/*
 * Owns the service loop and the desktop services built around it. The constructor splits the
 * settings among the services, services() lends them out through their interfaces, and the answers
 * they queue arrive when loop() is polled.
 */
#pragma once
// The desktop's services, made from plain settings (the app's settings reader fills them).
#include <memory>

#include "platform/services/LinuxAppHost.h"
#include "platform/services/LinuxAppStore.h"
#include "platform/services/LinuxDevice.h"
#include "platform/services/LinuxFacebook.h"
#include "platform/services/LinuxGooglePlay.h"
#include "platform/services/LinuxHttp.h"
#include "platform/services/LinuxLocalNotifications.h"
#include "platform/services/LinuxPush.h"
#include "platform/services/LinuxRatingDialog.h"
#include "platform/services/LinuxSound.h"
#include "platform/services/LinuxTcpSocket.h"
#include "platform/services/Services.h"

namespace platform::services {

struct LinuxServicesConfig {
    HttpConfig http;
    FacebookConfig facebook;
    AppStoreConfig appStore;
    GooglePlayConfig googlePlay;
    PushConfig push;
    DeviceConfig device;
    RatingDialogConfig rating;
    AppHostConfig host;
    LinuxSound::Resolver sounds;  // sound name -> file path
};

class LinuxServices {
public:
    explicit LinuxServices(LinuxServicesConfig config);
    // Services hold references to this very object's loop_, so a copy would point into the
    // original.
    LinuxServices(const LinuxServices&) = delete;
    LinuxServices& operator=(const LinuxServices&) = delete;

    // The references in the result are valid only while this object lives.
    Services services();
    ServiceLoop& loop() { return loop_; }
    LinuxAppHost& host() { return host_; }

private:
    // Must stay the first member: it is built before the services that take a reference to it and
    // destroyed after them.
    ServiceLoop loop_;
    LinuxTcpSocket socket_{loop_};
    LinuxHttp http_;
    LinuxFacebook facebook_;
    LinuxAppStore appStore_;
    LinuxGooglePlay googlePlay_;
    LinuxPush push_;
    LinuxLocalNotifications notifications_;
    LinuxDevice device_;
    LinuxRatingDialog rating_;
    LinuxSound sound_;
    LinuxAppHost host_;
};

}  // namespace platform::services
