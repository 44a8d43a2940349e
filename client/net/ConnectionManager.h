#pragma once
// Owns the one connection to the game server for the whole run: the network watch, connecting,
// the sign-in messages and the ping that it builds itself, sending (with "ts"), and decoding what
// arrives into "incomingMessage" for the router.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Signal.h"
#include "platform/mvc/EventBus.h"
#include "platform/mvc/Injector.h"
#include "platform/services/TcpSocket.h"
#include "utils/log/RLogger.h"

namespace platform::mvc {
class EventBus;
}

namespace platform::services {
class Device;
class ServiceLoop;
}  // namespace platform::services

namespace okey {

class SocketConnection;

class ConnectionManager {
public:
    static constexpr int AUTO_CHECK_NETWORK_INTERVAL = 10;  // s
    static constexpr int PING_INTERVAL = 30;                // s
    static constexpr int MAX_TIME_KEPT_ALIVE = 900;         // s of pinging, 30 pings
    static constexpr int MAX_RESTART_ATTEMPTS = 3;
    static constexpr int RECONNECT_RETRY_INTERVAL_IN_MS = 5000;
    static constexpr int RECONNECT_RETRY_COUNT = 20;

    using Json = nlohmann::ordered_json;
    // Makes the platform socket; the default one runs on the service loop of the injector.
    using SocketFactory = std::function<std::unique_ptr<platform::services::TcpSocket>()>;
    // The platform's socket on a service loop, set once by the program's entry point: the client
    // knows sockets only through their interface.
    using PlatformSocketFactory =
        std::function<std::unique_ptr<platform::services::TcpSocket>(platform::services::ServiceLoop&)>;
    static void setPlatformSocketFactory(PlatformSocketFactory make);
    // Starts a call repeating every `seconds` on the per-frame scheduler; ending the returned
    // connection takes it off.
    using Repeater = std::function<platform::core::Connection(double seconds, std::function<void()> tick)>;
    // Whether the network is reachable now; empty where the device has no reachability service.
    using Reachability = std::function<std::optional<bool>()>;

    explicit ConnectionManager(platform::mvc::Injector& injector);
    ~ConnectionManager();
    ConnectionManager(const ConnectionManager&) = delete;
    ConnectionManager& operator=(const ConnectionManager&) = delete;

    // Wiring, set before init(); by default init() takes the Device and the Juggler of the
    // injector when they are mapped there.
    void setSocketFactory(SocketFactory make) { makeSocket_ = std::move(make); }
    void setRepeater(Repeater repeater) { repeater_ = std::move(repeater); }
    void setReachability(Reachability reachability) { reachability_ = std::move(reachability); }
    // Reads the device's reachability and checks the network at each of its change notices.
    void watchDevice(platform::services::Device& device);

    // Start-up's wiring, once the assets are loaded; reads the network at once.
    void init();
    // init() has run: before it no screen may be built.
    bool started() const { return started_; }
    bool checkNetwork();
    void connect();
    void sendMessage(Json message);

    // Loss and recovery.
    void forceReconnect();
    void reconnectSuccessful();
    // Whether a restart counts toward asking the player to sign in again: a restart after a
    // signed-in connection was lost does; trying again a first connection that never came up,
    // and the app's own restart of a lobby whose connection dropped while away, do not.
    enum class Restart { Counted, Retry };
    void restartApp(Restart kind = Restart::Counted);
    void shutdown(int reason);
    void closeFromLogout();
    bool canRestartApp() const { return restartAttempt_ < MAX_RESTART_ATTEMPTS; }
    void resetRestarting();
    void appActivated() { appActive_ = true; }
    void appDeactivated() { appActive_ = false; }
    bool isShutDown() const { return shutDown_; }
    bool connectedOnce() const { return connectedOnce_; }
    bool reconnecting() const { return reconnecting_; }
    // The shutdown dialog's text for a reason.
    static std::string shutdownMessage(int reason);
    static constexpr const char* SHUTDOWN_TITLE = "Üzgünüz, bağlantınızı kurtaramadık.";

    void checkUser();
    void registerWithFacebook();
    void authWithFacebook();
    void startPinging();
    void stopPinging();

    bool isConnectedToServer() const { return connectedToServer_; }
    // The last reachability result; without any (no reachability service) the network counts as
    // present, so the recovery overlays go on to reconnect.
    bool isReachable() const { return reachable_ || !reachabilityKnown_; }
    int reconnectAttempt() const { return reconnectAttempt_; }
    bool waitingReconnectResponse() const { return waitingReconnectResponse_; }
    bool networkLost() const { return networkLost_; }
    bool appActive() const { return appActive_; }
    bool authorized() const { return authorized_; }
    void setAuthorized(bool v) { authorized_ = v; }
    int restartAttempt() const { return restartAttempt_; }
    void setRestartAttempt(int v) { restartAttempt_ = v; }

    // The scheduler's calls; public so a test can tick them without a clock.
    void pingTick();
    // What a data notice of the socket does with one frame.
    void onIncomingData(std::string_view text);

    // The "aaa" and "raa" bodies, for the requests and the reconnection.
    static Json authorizeMessage(std::string_view code, bool withVersion);

private:
    platform::mvc::EventBus& bus();
    void onConnectSuccess();
    void onDrop();
    void onConnectFailed();
    void closeSocket();
    bool applyReachability(bool now);

    platform::mvc::Injector& injector_;
    static inline const RLogger logger{"ConnectionManager"};

    SocketFactory makeSocket_;
    Repeater repeater_;
    Reachability reachability_;
    std::unique_ptr<SocketConnection> socket_;
    platform::core::ConnectionBag socketConnections_;
    platform::core::Connection watchCall_;
    platform::core::Connection pingCall_;
    platform::core::Connection reachabilityNotice_;
    platform::mvc::EventBus::Channel incoming_;  // found on the first message
    bool scheduler_ = false;                     // init found a scheduler for the watch and the ping
    bool started_ = false;

    bool connectedToServer_ = false;
    bool connectedOnce_ = false;
    // A sign-in connection was asked for since the start, the last restart or the last logout.
    bool signInStarted_ = false;
    bool reconnecting_ = false;
    bool waitingReconnectResponse_ = false;
    int reconnectAttempt_ = 0;
    bool shutDown_ = false;
    int restartAttempt_ = 0;
    bool appActive_ = false;
    bool authorized_ = false;
    bool reachable_ = false;
    bool reachabilityKnown_ = false;
    bool networkLost_ = false;
    int timeKeptAlive_ = 0;
};

}  // namespace okey
