#pragma once
// The whole app headless with its real context and assets, connected over a recording socket,
// for the social screens: server messages arrive on the socket, requests are read back from it.
#include <memory>
#include <string>
#include <vector>

#include "../../recovery/RecoveryFixture.h"
#include "game/GameLayers.h"
#include "models/ChatManager.h"
#include "models/UserFriends.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "support/RecordingTableView.h"
#include "models/ChatUtils.h"
#include "utils/FriendUtils.h"
#include "utils/ImageCache.h"
#include "utils/SettingUtils.h"

namespace okey::testing {

// The table page, standing in for the table screen: open means "at a table".
class TableStandIn : public View {};

class SocialScreensFixture : public RecoveryFixture {
public:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        RecoveryFixture::SetUp();
        ImageCache::instance().reset();
        SettingUtils::instance().update(15);
        UserInfo::userName = "Zeynep A.";
        vm().mapViewClass<TableStandIn>(ViewKeys::GAME);
        connect();
    }
    void TearDown() override {
        GameLayers::reset();
        ChatUtils::reset();
        FriendUtils::instance().reset();
        SettingUtils::instance().reset();
        ImageCache::instance().reset();
        RecoveryFixture::TearDown();
    }

    // The messages of code k that the client sent, in order.
    std::vector<Json> sent(const std::string& k) const {
        std::vector<Json> out;
        for (const auto& m : socket->messages())
            if (m.value("k", "") == k) out.push_back(m);
        return out;
    }
    // A message without its "k" and "ts", to compare field by field.
    static Json fields(Json m) {
        m.erase("k");
        m.erase("ts");
        return m;
    }

    // The table page is open and the recording table view answers for its seats.
    std::shared_ptr<RecordingTableView> sitAtTable() {
        auto table = std::make_shared<RecordingTableView>();
        GameLayers::game = table;
        vm().openView(ViewKeys::GAME);
        h.advanceFrames(1);
        return table;
    }

    void roster(const Json& r) { model<UserFriends>().initFriends(r); }

    static std::string textOf(const platform::display::Node* n) { return platform::testing::Harness::text(n); }
};

}  // namespace okey::testing
