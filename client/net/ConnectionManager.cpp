/*
 * Runs the server connection as a set of flags moved by the socket's signals, the network watch
 * and calls from the rest of the client. connect() builds one socket and reuses it; the first
 * success signs in, and later ones, while reconnecting_ is set, ask to resume. A drop leads to the
 * reconnect view during a game and otherwise to restartApp(), while shutdown() shows a dialog
 * whose button restarts. Outgoing messages pass through sendMessage(), incoming text through
 * onIncomingData() to the event bus. init() must run before pings can be scheduled.
 */
#include "net/ConnectionManager.h"

#include <chrono>

#include "constants/AppConstants.h"
#include "events/AppEvent.h"
#include "constants/ViewKeys.h"
#include "events/ConnectionEvent.h"
#include "events/PostEvent.h"
#include "models/Facebook.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "net/CommandTypes.h"
#include "net/JsonRead.h"
#include "net/ShutdownReasons.h"
#include "net/SocketConnection.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/mvc/EventBus.h"
#include "platform/services/Device.h"
#include "platform/services/Json.h"
#include "platform/services/Md5.h"
#include "platform/services/ServiceLoop.h"
#include "utils/RequiredDialog.h"
#include "utils/ViewManager.h"

namespace okey {

namespace {

// A function-local static is built on first use, so the factory can be set before any manager
// exists. It is empty until setPlatformSocketFactory() runs, and connect() tests for that.
ConnectionManager::PlatformSocketFactory& platformSocket() {
    static ConnectionManager::PlatformSocketFactory make;
    return make;
}

// Wall-clock time since the Unix epoch. It can jump when the system clock is set, so it suits
// stamping a message, not measuring an interval.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Puts "k" in first; the ordered Json keeps it at the head of the encoded text. sendMessage()
// drops a message without it.
ConnectionManager::Json message(std::string_view code) {
    ConnectionManager::Json m = ConnectionManager::Json::object();
    m["k"] = code;
    return m;
}

}  // namespace

ConnectionManager::ConnectionManager(platform::mvc::Injector& injector) : injector_(injector) {}

ConnectionManager::~ConnectionManager() = default;

platform::mvc::EventBus& ConnectionManager::bus() { return injector_.get<platform::mvc::EventBus>(); }

void ConnectionManager::init() {
    // Set ahead of the first network check, whose event may reach a listener that asks started().
    started_ = true;
    // The device's reachability notice and the per-frame scheduler, unless the wiring gave others.
    if (!reachability_ && injector_.has<platform::services::Device>()) {
        watchDevice(injector_.get<platform::services::Device>());
    }
    // The first reading now, with the assets in: a network down from the start shows its overlay
    // at once (an activation before this looked at nothing), not at the first watch.
    checkNetwork();
    if (!repeater_ && injector_.has<platform::display::Juggler>()) {
        auto& juggler = injector_.get<platform::display::Juggler>();
        repeater_ = [&juggler](double seconds, std::function<void()> tick) {
            // Stopping never touches the juggler, which may end before this manager does: the
            // call goes quiet and leaves the juggler after its next firing.
            auto alive = std::make_shared<bool>(true);
            // Held weakly, so a connection kept by this manager does not prolong the call's life
            // once the juggler has let it go.
            std::weak_ptr<platform::display::DelayedCall> call = juggler.repeatCall(
                [alive, tick = std::move(tick)] {
                    if (*alive) tick();
                },
                seconds, 0);
            return platform::core::Connection([alive, call] {
                *alive = false;
                if (auto c = call.lock()) c->repeatCount = 1;
            });
        };
    }
    if (!repeater_) {
        RLogger::trace("error no per-frame scheduler: no network watch and no ping");
        return;
    }
    // startPinging() tests this flag before using repeater_, as calling an empty std::function
    // throws.
    scheduler_ = true;
    watchCall_ = repeater_(AUTO_CHECK_NETWORK_INTERVAL, [this] { checkNetwork(); });
}

void ConnectionManager::watchDevice(platform::services::Device& device) {
    // The device is captured by reference, so it must outlive this reader. An empty result means
    // reachability is unknown, which checkNetwork() treats as present.
    reachability_ = [&device]() -> std::optional<bool> {
        if (!device.reachabilitySupported()) return std::nullopt;
        return device.reachable();
    };
    // A notice and the timed watch take the same path, so a change seen by both raises one event.
    reachabilityNotice_ = device.onReachabilityChanged.connect([this] { checkNetwork(); });
}

// Without a wired reader the injector's device is asked directly. When there is nothing to ask,
// the answer is true and the stored state stays untouched.
bool ConnectionManager::checkNetwork() {
    if (!reachability_ && injector_.has<platform::services::Device>()) {
        auto& device = injector_.get<platform::services::Device>();
        if (!device.reachabilitySupported()) return true;
        return applyReachability(device.reachable());
    }
    const std::optional<bool> now = reachability_ ? reachability_() : std::nullopt;
    if (!now) return true;
    return applyReachability(*now);
}

// Raises an event only on a change. With no earlier reading, was becomes the opposite of now: a
// first false gives was = true and sends NETWORK_LOST, while a second false gives was = false and
// sends nothing.
bool ConnectionManager::applyReachability(bool now) {
    // The first reading is always news: the network found, or a network down from the start,
    // which is a loss like any other.
    const bool was = reachabilityKnown_ ? reachable_ : !now;
    reachabilityKnown_ = true;
    // Stored before raising, so a listener that checks again sees no second change.
    reachable_ = now;
    if (!now && was) {
        networkLost_ = true;
        AppEvent ev(AppEvent::NETWORK_LOST);
        bus().dispatch(ev);
    } else if (now && !was) {
        networkLost_ = false;
        AppEvent ev(AppEvent::NETWORK_RESTORED);
        bus().dispatch(ev);
    }
    return now;
}

void ConnectionManager::setPlatformSocketFactory(PlatformSocketFactory make) { platformSocket() = std::move(make); }

void ConnectionManager::connect() {
    if (!socket_) {
        std::unique_ptr<platform::services::TcpSocket> raw;
        // A factory set on this manager wins over the platform's, which also needs a service loop
        // in the injector.
        if (makeSocket_) raw = makeSocket_();
        else if (platformSocket() && injector_.has<platform::services::ServiceLoop>())
            raw = platformSocket()(injector_.get<platform::services::ServiceLoop>());
        if (!raw) {
            RLogger::trace("error no socket to connect with");
            return;
        }
        // The handlers are attached only here, when the socket is made, so connecting again does
        // not attach them twice.
        socket_ = std::make_unique<SocketConnection>(std::move(raw));
        socketConnections_ += socket_->onConnect.connect([this] { onConnectSuccess(); });
        socketConnections_ += socket_->onClose.connect([this] { onDrop(); });
        socketConnections_ += socket_->onIoError.connect([this](const std::string&) { onConnectFailed(); });
        socketConnections_ += socket_->incomingData.connect([this](SocketDataEvent& ev) { onIncomingData(ev.data); });
    }
    // Set before the socket is asked, so a sign-in whose connection fails can be tried again by
    // forceReconnect().
    if (!connectedOnce_) signInStarted_ = true;
    socket_->connect(AppConstants::SERVER_URL, AppConstants::SERVER_PORT);
}

void ConnectionManager::onConnectSuccess() {
    // True only for the first success since start, restart or logout. This one sends a sign-in
    // message: authorization directly when the bypass is on, otherwise the user check.
    if (!connectedOnce_) {
        connectedOnce_ = true;
        connectedToServer_ = true;
        if (AppConstants::BY_PASS_CHECK_ENABLED) authWithFacebook();
        else checkUser();
        return;
    }
    connectedToServer_ = true;
    // The waiting flag stops a second connect notice from repeating the request. onDrop() clears
    // it, so the next connection asks again.
    if (reconnecting_ && !waitingReconnectResponse_) {
        sendMessage(authorizeMessage(CommandTypes::RETRY_CONNECTING, false));
        waitingReconnectResponse_ = true;
    }
}

// The connection flags are cleared before the early returns, so they are right even when no
// recovery starts.
void ConnectionManager::onDrop() {
    connectedToServer_ = false;
    waitingReconnectResponse_ = false;
    // shutdown() sets shutDown_ before closing, so a close notice from its own closeSocket() ends
    // here instead of starting a recovery.
    if (shutDown_ || !appActive_) return;
    if (User::banned || !connectedOnce_) return;
    if (UserInfo::gameIsActive) ViewManager::instance().openView(ViewKeys::RECONNECT);
    else restartApp();
}

// Only the sign-in's own connection is reported here: once signed in, a failed retry belongs to
// the reconnect overlay, which goes on trying. Where the network is known to be down the
// network-lost overlay reconnects when it returns; otherwise the player is told and the dialog's
// button starts the sign-in again.
void ConnectionManager::onConnectFailed() {
    connectedToServer_ = false;
    if (connectedOnce_ || shutDown_ || !appActive_ || User::banned) return;
    if (!isReachable()) return;
    RLogger::trace("The first connection failed.");
    // This reason makes shutdown() choose Restart::Retry, so the next try is not counted against
    // the restart limit.
    shutdown(ShutdownReasons::LOST_CONNECTION);
}

// The socket object is kept after closing; connect() uses it again with its handlers.
void ConnectionManager::closeSocket() {
    if (socket_ && socket_->isConnected()) socket_->close();
}

void ConnectionManager::forceReconnect() {
    if (shutDown_) {
        RLogger::trace("Already shutdown.");
        return;
    }
    if (socket_ && socket_->isConnected()) {
        RLogger::trace("Already connected.");
        return;
    }
    // Before any sign-in connection was asked for since the start, the last restart or the last
    // logout (the network came back at the login screen) the sign-in connects itself: never sign
    // in silently. A sign-in whose connection failed is tried again, and sends its first message.
    if (!connectedOnce_ && !signInStarted_) {
        RLogger::trace("Not connected yet.");
        return;
    }
    // Decides what the next success sends: after an earlier connection it is the resume request,
    // and after a failed first one the flag is false and the sign-in message goes out.
    reconnecting_ = connectedOnce_;
    ++reconnectAttempt_;
    RLogger::trace("Reconnect attempt #" + std::to_string(reconnectAttempt_) + " ...");
    connect();
}

// Clears the attempt count only; reconnecting_ stays set until a restart or logout.
void ConnectionManager::reconnectSuccessful() {
    reconnectAttempt_ = 0;
    RLogger::trace("Successfully reconnected at attempt #");
}

void ConnectionManager::restartApp(Restart kind) {
    closeSocket();
    // The state is reset before the event and the views, so whatever they trigger sees a client
    // that has not connected yet.
    reconnecting_ = connectedOnce_ = signInStarted_ = shutDown_ = connectedToServer_ = authorized_ = false;
    waitingReconnectResponse_ = false;
    reconnectAttempt_ = 0;
    // Three counted restarts bring this to 3, and canRestartApp() then answers false until
    // resetRestarting() or setRestartAttempt() lowers it.
    if (kind == Restart::Counted) ++restartAttempt_;
    PostEvent restarting(PostEvent::RESTARTING_APP);
    bus().dispatch(restarting);
    auto& views = ViewManager::instance();
    views.closeAllViews();
    // With the profile already fetched the login view is skipped.
    const bool profile = injector_.has<Facebook>() && injector_.get<Facebook>().userInfoFetched();
    views.openView(profile ? ViewKeys::STARTUP : ViewKeys::LOGIN);
}

std::string ConnectionManager::shutdownMessage(int reason) {
    switch (reason) {
        case ShutdownReasons::USER_TIMED_OUT:
            return "Sunucumuza olan bağlantınızı kaybettik. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş "
                   "yapabilirsiniz.";
        case ShutdownReasons::USER_NOT_FOUND:
        case ShutdownReasons::USER_AUTH_ERROR:
        case ShutdownReasons::MAX_RETRY_COUNT_REACHED:
        case ShutdownReasons::LOST_CONNECTION:
            return "Üzgünüz bağlantınızı kurtaramadık. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş yapabilirsiniz.";
        case ShutdownReasons::USER_BANNED: return "Engellendiniz.";
        case ShutdownReasons::MULTIPLE_CONNECTION:
            return "Başka bir sayfada Kestrova'ya bağlandınız. Yeniden Bağlan'a tıklayarak, hemen oyuna giriş "
                   "yapabilirsiniz.";
        default: return "Üzgünüz bağlantınızı kaybettik. Yeniden bağlana tıklayarak, hemen oyuna giriş yapabilirsiniz.";
    }
}

void ConnectionManager::shutdown(int reason) {
    shutDown_ = true;
    closeSocket();
    // The first connection never came up: its button tries again, which is no restart of a
    // sign-in that was made.
    const Restart kind = reason == ShutdownReasons::LOST_CONNECTION ? Restart::Retry : Restart::Counted;
    // Both lambdas capture this manager, so it must outlive the dialog. The second one turns false
    // once restartApp() clears shutDown_.
    RequiredDialog::show(
        SHUTDOWN_TITLE, shutdownMessage(reason), "Yeniden Bağlan", [this, kind] { restartApp(kind); },
        [this] { return shutDown_; });
    // The dialog takes over from the reconnect view: forceReconnect() refuses to act while
    // shutDown_ is set.
    auto& views = ViewManager::instance();
    if (views.isOpen(ViewKeys::RECONNECT)) views.closeView(ViewKeys::RECONNECT);
}

// Resets the connection like restartApp(), but raises no event, leaves the views alone and keeps
// the restart count.
void ConnectionManager::closeFromLogout() {
    closeSocket();
    reconnecting_ = connectedOnce_ = signInStarted_ = shutDown_ = connectedToServer_ = false;
    waitingReconnectResponse_ = false;
    reconnectAttempt_ = 0;
}

void ConnectionManager::resetRestarting() {
    restartAttempt_ = 0;
    logger.warn("Reset restarting.");
}

// Takes its own copy, so the added "ts" does not reach the caller's object. Nothing is queued:
// without a live connection the message is dropped silently.
void ConnectionManager::sendMessage(Json message) {
    if (!json::has(message, "k")) return;
    if (!socket_ || !socket_->isConnected()) return;
    message["ts"] = nowMs();
    const std::optional<std::string> text = platform::services::json::encode(message);
    if (!text) {
        RLogger::trace("Cannot encode message: " + json::text(message, "k", ""));
        return;
    }
    socket_->write(*text);
}

void ConnectionManager::onIncomingData(std::string_view text) {
    std::string error;
    std::optional<Json> decoded = platform::services::json::decode(text, &error);
    // Unreadable text is logged and skipped; the connection stays up for the next message.
    if (!decoded) {
        std::string line = "Cannot read message: ";
        line += text;
        line += " error: " + error;
        RLogger::trace(line);
        return;
    }
    auto& bus = this->bus();
    if (!incoming_.bound()) incoming_ = bus.channel(ConnectionEvent::INCOMING_MESSAGE);
    ConnectionEvent ev(std::string(ConnectionEvent::INCOMING_MESSAGE), std::move(*decoded));
    bus.dispatch(incoming_, ev);
}

void ConnectionManager::checkUser() {
    Json m = message(CommandTypes::CHECK_USER);
    m["uid"] = UserInfo::fbId;
    sendMessage(std::move(m));
}

void ConnectionManager::registerWithFacebook() {
    Json m = message(CommandTypes::REGISTER_USER);
    m["uid"] = UserInfo::fbId;
    m["name"] = UserInfo::fullName;
    m["email"] = UserInfo::email;
    m["gender"] = UserInfo::gender;
    // Fields with no value here are still sent, as empty text, so their keys are present.
    m["birthDate"] = "";
    m["insPlat"] = UserInfo::platform;
    m["ref"] = "";
    sendMessage(std::move(m));
}

void ConnectionManager::authWithFacebook() { sendMessage(authorizeMessage(CommandTypes::AUTHORIZE, true)); }

// Shared by sign-in and resume, which differ in the code and in "avs", sent only at sign-in. It
// reads the current UserInfo, so that must be filled first.
ConnectionManager::Json ConnectionManager::authorizeMessage(std::string_view code, bool withVersion) {
    Json m = message(code);
    m["uniqueId"] = platform::services::md5Hex(UserInfo::fbId);
    m["uid"] = UserInfo::fbId;
    m["name"] = UserInfo::userName;
    m["secret"] = UserInfo::secret;
    m["plat"] = UserInfo::platform;
    if (withVersion) m["avs"] = AppConstants::APP_VERSION;
    Json roster = Json::array();
    // Only the ids go out, not the names. An empty friend map still sends an empty array.
    for (const auto& [id, name] : UserInfo::friendMap) roster.push_back(id);
    m["roster"] = std::move(roster);
    return m;
}

// Calling this while pings run keeps the existing schedule but renews the full allowance.
void ConnectionManager::startPinging() {
    if (scheduler_ && !pingCall_.connected()) pingCall_ = repeater_(PING_INTERVAL, [this] { pingTick(); });
    timeKeptAlive_ = 0;
}

void ConnectionManager::stopPinging() {
    pingCall_.disconnect();
    timeKeptAlive_ = 0;
}

void ConnectionManager::pingTick() {
    if (!socket_ || !socket_->isConnected()) return;
    // The count goes 0, 30, up to 870, which allows 30 pings; at 900 the ticks go on but only log.
    // Ticks without a connection use up none of the allowance.
    if (timeKeptAlive_ < MAX_TIME_KEPT_ALIVE) {
        timeKeptAlive_ += PING_INTERVAL;
        sendMessage(message(CommandTypes::JUST_PING));
    } else {
        logger.error("User exceeded MAX_TIME_KEPT_ALIVE. Stayed for: " + std::to_string(timeKeptAlive_));
    }
}

}  // namespace okey
