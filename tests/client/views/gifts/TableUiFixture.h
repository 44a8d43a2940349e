#pragma once
// The app's context on the headless harness with the 2x assets, connected over a recording
// socket, with a table of four joined (the player, 1001, at seat 0) and a plain sprite standing
// in for the table view.
#include <memory>
#include <string>

#include "../../recovery/RecoveryFixture.h"
#include "models/ChatManager.h"
#include "models/GameManager.h"
#include "models/ServiceManager.h"
#include "utils/GiftingUtils.h"
#include "support/TableMessageBuilders.h"

namespace okey::testing {

// The table screen's place on the page layer, without the table itself.
class TableScreenStandIn : public View {};

class TableUiFixture : public RecoveryFixture {
public:
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        RecoveryFixture::SetUp();
        connect();
        vm().mapViewClass<TableScreenStandIn>(ViewKeys::GAME);
        vm().openView(ViewKeys::GAME);
        table = vm().getView(ViewKeys::GAME);
        table->name = "tableStandIn";
    }
    void TearDown() override {
        GiftingUtils::instance().reset();
        RecoveryFixture::TearDown();
    }

    // Four seated players; `active` starts a hand.
    void joinTable(bool active = false) {
        game().joinGame(testsupport::joined(
            {.gameId = 7,
             .gameCost = 100,
             .players = Json::array({Json{{"pos", 0}, {"uid", "1001"}, {"name", "Zeynep A."}, {"chips", 5000}},
                                     Json{{"pos", 1}, {"uid", "2002"}, {"name", "Ali V."}, {"chips", 1000}},
                                     Json{{"pos", 2}, {"uid", "3003"}, {"name", "Ece T."}, {"chips", 2000}},
                                     Json{{"pos", 3}, {"uid", "4004"}, {"name", "Mehmet"}, {"chips", 3000}}}),
             .turnCount = 1,
             .gameActive = active,
             .gosterge = 5,
             .pileCount = 40}));
    }

    std::vector<Json> sentOf(const std::string& k) const {
        std::vector<Json> out;
        for (const auto& m : socket->messages())
            if (m.value("k", "") == k) out.push_back(m);
        return out;
    }

    GameManager& game() { return model<GameManager>(); }
    ServiceManager& service() { return model<ServiceManager>(); }
    ChatManager& chat() { return model<ChatManager>(); }

    std::shared_ptr<View> table;
};

}  // namespace okey::testing
