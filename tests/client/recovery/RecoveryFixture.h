#pragma once
// The whole app on the headless harness with a RecordingSocket for the connection and a network
// switch for the reachability; the app is active and a screen stands in for the login page.
#include <memory>
#include <optional>
#include <string>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameVars.h"
#include "models/Facebook.h"
#include "models/GameManager.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "net/ConnectionManager.h"
#include "support/NetFixture.h"
#include "utils/RequiredDialog.h"
#include "support/RecordingSocket.h"
#include "ui/View.h"
#include "views/dialog/VDialog.h"

namespace okey::testing {

class LoginStandIn : public View {};

class RecoveryFixture : public AppFixture {
public:
    void SetUp() override {
        AppFixture::SetUp();
        startAndLoad();
        ViewManager::instance().mapViewClass<LoginStandIn>(ViewKeys::LOGIN);
        auto pending = std::make_shared<std::unique_ptr<testsupport::RecordingSocket>>(
            std::make_unique<testsupport::RecordingSocket>());
        socket = pending->get();
        cm().setSocketFactory(
            [pending]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(*pending); });
        cm().setReachability([this] { return std::optional<bool>(network); });
        cm().checkNetwork();
        cm().appActivated();
        UserInfo::appActive = true;
        UserInfo::fbId = "1001";
        setProfileFetched(true);
    }
    void TearDown() override {
        RequiredDialog::forget();
        AppFixture::TearDown();
    }
    void setProfileFetched(bool v) { root->context()->injector().get<Facebook>().setUserInfoFetched(v); }
    template <typename T>
    T& model() {
        return root->context()->injector().get<T>();
    }

    ConnectionManager& cm() { return root->context()->injector().get<ConnectionManager>(); }
    ViewManager& vm() { return ViewManager::instance(); }
    bool open(const char* key) { return vm().isOpen(key); }
    template <typename V>
    V& view(const char* key) {
        return *std::static_pointer_cast<V>(vm().getView(key));
    }

    // Connects and lets it succeed; what the client wrote so far is cleared.
    void connect() {
        cm().connect();
        socket->acceptConnection();
        socket->clearWritten();
    }
    void raise(const char* type, std::any args = {}) {
        AppEvent ev(type);
        ev.args = std::move(args);
        bus().dispatch(ev);
    }
    void setNetwork(bool up) {
        network = up;
        cm().checkNetwork();
    }
    // The server's answer as it arrives on the socket.
    void arrive(const nlohmann::ordered_json& m) { socket->arrive(m.dump() + std::string(1, '\0')); }
    int sentCount(const std::string& k) const {
        int n = 0;
        for (const auto& m : socket->messages()) n += m.value("k", "") == k;
        return n;
    }
    VDialog& dialog() { return view<VDialog>(ViewKeys::DIALOG); }

    testsupport::RecordingSocket* socket = nullptr;
    bool network = true;
};

}  // namespace okey::testing
