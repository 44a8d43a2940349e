#pragma once
// The whole app after start-up on a recorded connection, with the lobby screens real and the
// screens other parts build (store, friends, settings, rating, the table) as stand-ins that
// record what they were opened with. Sounds go to a fake.
#include <any>
#include <string>
#include <vector>

#include "../../recovery/RecoveryFixture.h"
#include "models/Experience.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "platform/display/TextField.h"
#include "platform/testing/FakeAppHost.h"
#include "platform/testing/FakeSound.h"
#include "utils/SettingUtils.h"
#include "utils/SoundList.h"
#include "models/SoundManager.h"
#include "views/footer/VFooter.h"

namespace okey::testing {

using Json = nlohmann::ordered_json;

class RecordingView : public View {
public:
    void setParams(std::any params) override {
        opened.push_back(params);
        View::setParams(std::move(params));
    }
    std::vector<std::any> opened;
};

class LobbyScreenFixture : public RecoveryFixture {
protected:
    void SetUp() override {
        RecoveryFixture::SetUp();
        for (const char* key : {ViewKeys::BUY_CHIPS, ViewKeys::FRIEND_LIST, ViewKeys::RATE_US, ViewKeys::SETTINGS,
                                ViewKeys::PROFILE, ViewKeys::GAME})
            vm().mapViewClass<RecordingView>(key);
        sound.known = {SoundList::CLICK};
        SoundManager::instance().setServices(&sound, &host);
        SettingUtils::instance().update(15);
        UserInfo::userName = "Zeynep A.";
        UserInfo::myChips = 10000;
        connect();
        vm().closeView(ViewKeys::LOGIN);  // signed in: the lobby's pages take its place
        h.advanceFrames(1);
    }
    void TearDown() override {
        SoundManager::instance().setServices(nullptr, nullptr);
        SettingUtils::instance().reset();
        Experience::reset();
        VFooter::LOCKED = false;
        RecoveryFixture::TearDown();
    }

    // What the client wrote with code k, in order; the log is kept.
    std::vector<Json> sent(const std::string& k) const {
        std::vector<Json> out;
        for (const auto& m : socket->messages())
            if (m.value("k", "") == k) out.push_back(m);
        return out;
    }
    // A reply from the server, handled before this returns.
    void serverSays(Json m) {
        arrive(m);
        h.advanceFrames(1);
    }
    static Json rooms(int n, double users = 10, double minChips = 1000) {
        Json list = Json::array();
        for (int i = 1; i <= n; ++i)
            list.push_back({{"id", i},
                            {"name", "Oda " + std::to_string(i)},
                            {"users", users},
                            {"minchips", minChips * i},
                            {"mincost", 100},
                            {"maxcost", 1000}});
        return list;
    }
    void roomsArrive(Json list, int userCount = 100) {
        serverSays({{"k", "aai"}, {"result", 0}, {"rooms", std::move(list)}, {"userCount", userCount}});
    }
    RecordingView& recorded(const char* key) { return view<RecordingView>(key); }
    int clicks() const {
        int n = 0;
        for (const auto& p : sound.plays) n += p == SoundList::CLICK;
        return n;
    }
    std::string dialogTitle() {
        auto* t = h.find("dialogTitle");
        return h.shown(t) ? h.text(t) : "";
    }
    // The node named `name` under `node`, or nullptr.
    static platform::display::Node* nodeIn(const platform::display::Node* node, std::string_view name) {
        const auto* s = dynamic_cast<const platform::display::Sprite*>(node);
        if (!s) return nullptr;
        if (auto* n = s->childByName(name)) return n;
        for (const auto& c : s->children())
            if (auto* n = nodeIn(c.get(), name)) return n;
        return nullptr;
    }
    static std::string textIn(const platform::display::Node* node, std::string_view name) {
        return platform::testing::Harness::text(nodeIn(node, name));
    }

    platform::testing::FakeSound sound;
    platform::testing::FakeAppHost host;
};

}  // namespace okey::testing
