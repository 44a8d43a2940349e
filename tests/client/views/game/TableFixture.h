#pragma once
// The real table screen with its mediator on the app's context, opened from the game model as the
// table replies open it, over a recording socket: the model's calls, the tree and the requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/ServiceManager.h"
#include "net/ConnectionManager.h"
#include "platform/testing/Harness.h"
#include "support/RecordingSocket.h"
#include "utils/ViewManager.h"
#include "views/game/GameConstants.h"
#include "views/game/VGame.h"
#include "support/TableMessageBuilders.h"

namespace okey::testing {

using Json = nlohmann::ordered_json;

inline Json seat(const std::string& uid, int pos, const std::string& name, double chips = 5000) {
    return Json{{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", chips}, {"status", 1}};
}

class TableFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameLayers::reset();
        GameVars::reset();
        GameTracker::reset();
        GameConstants::reset();
        startAndLoad();
        UserInfo::fbId = "1001";
        auto& cm = injector().get<ConnectionManager>();
        auto socket = std::make_unique<testsupport::RecordingSocket>();
        socket_ = socket.get();
        auto pending = std::make_shared<std::unique_ptr<testsupport::RecordingSocket>>(std::move(socket));
        cm.setSocketFactory(
            [pending]() -> std::unique_ptr<platform::services::TcpSocket> { return std::move(*pending); });
        cm.connect();
        socket_->acceptConnection();
        h.advanceFrames(1);
        socket_->clearWritten();
    }

    void TearDown() override {
        ViewManager::instance().reset();
        GameLayers::reset();
        GameVars::reset();
        GameTracker::reset();
        GameConstants::reset();
        AppFixture::TearDown();
    }

    platform::mvc::Injector& injector() { return root->context()->injector(); }
    GameManager& game() { return injector().get<GameManager>(); }
    VGame& table() { return *std::static_pointer_cast<VGame>(ViewManager::instance().getView(ViewKeys::GAME)); }
    UserFrame& frame(int ui) { return *table().frameAt(ui); }
    std::string nameAt(int ui) { return platform::testing::Harness::text(frame(ui).childByName("frameName")); }
    Pile& pile(int k) { return *table().pileAt(k); }

    // Joins a table as the join reply does and opens the screen; myPos -1 watches.
    void join(int myPos, int ownerPos, Json players, bool quick = false, bool gostergeli = true, bool secure = false) {
        game().joinGame(testsupport::joined({.gameId = 7001,
                                             .gameCost = 100,
                                             .riskAmount = 20,
                                             .ownerPos = ownerPos,
                                             .myPos = myPos,
                                             .players = std::move(players),
                                             .isQuick = quick,
                                             .isSecure = secure,
                                             .turnCount = 1,
                                             .isGostergeli = gostergeli}));
        ViewManager::instance().openView(ViewKeys::GAME);
        h.advanceFrames(1);
    }
    static Json fourPlayers() {
        return Json::array({seat("1001", 0, "Zeynep Nur Aydın"), seat("2002", 1, "Ali Veli"),
                            seat("3003", 2, "Banu Er"), seat("4004", 3, "Cem Kaya")});
    }
    // The deal, with the player's 14 (or 15 for the starter) tiles.
    void deal(int starter, std::vector<int> hand, int gosterge = 11) {
        game().gameStarted(starter, gosterge, std::move(hand), 1, 1, "h-1");
        h.advanceFrames(1);
    }
    void throwPush(int token, int nextPos, int pileCount = 40) {
        game().tileThrow(testsupport::thrown({{"pileCount", pileCount}, {"token", token}, {"nextPos", nextPos}}));
    }
    // Four players, the player at seat 0; every pile holds tiles and seat 2's ring has run 10 s.
    void playToMidHand() {
        join(0, 0, fourPlayers());
        table().updateGameSettings(1000, 250, false, true, 1, 1, false);
        deal(1, {0, 13, 26, 39, 4, 17, 30, 43, 8, 21, 34, 47, 63, 104}, 24);
        throwPush(60, 2);  // right seat to the top seat's pile
        h.advance(0.4);
        throwPush(61, 3);  // top seat to the left seat's pile
        h.advance(0.4);
        throwPush(62, 0);  // left seat to the player's take pile
        h.advance(0.4);
        auto own = GameLayers::istaka->removeTileById(47);
        table().throwTile(own);
        throwPush(47, 1);
        throwPush(9, 2);
        h.advance(0.4);
        h.advance(10);
    }
    // The requests written since the last call, each without its "ts".
    std::vector<Json> requests() {
        std::vector<Json> out;
        for (auto m : socket_->messages()) {
            m.erase("ts");
            if (m.value("k", "") != "xxx") out.push_back(m);
        }
        socket_->clearWritten();
        return out;
    }

    testsupport::RecordingSocket* socket_ = nullptr;
};

}  // namespace okey::testing
