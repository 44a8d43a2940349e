/*
 * Runs the game model the way a live client runs: a test sends a JSON server message through the
 * router, the mapped commands change GameManager and the GameVars statics, and the test reads back
 * the recorded events, view calls, sounds and vibrations. The view and rack are reached through
 * GameLayers, which openTable() fills, so anything that touches the rack needs that call first.
 * Much of this state is static or held by singletons and outlives a fixture, which is why TearDown
 * resets it. Records pile up until clearRecords(), usually called right before the step under
 * test.
 */
#pragma once
// The game model on a real bus with the table commands routed from server messages, a recording
// table view that also deals onto a real rack, counting screens for the dialogs and popups, and
// the sound and vibration fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <memory>
#include <string>
#include <vector>

#include "app/ProcessState.h"
#include "commands/response/TableMappings.h"
#include "constants/Settings.h"
#include "constants/ViewKeys.h"
#include "events/PostEvent.h"
#include "game/GameLayers.h"
#include "game/GameVars.h"
#include "game/Istaka.h"
#include "models/GameManager.h"
#include "models/GameTracker.h"
#include "models/Lobby.h"
#include "models/User.h"
#include "models/UserInfo.h"
#include "objects/DialogParams.h"
#include "platform/services/ServiceLoop.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeSound.h"
#include "platform/testing/Harness.h"
#include "support/NetFixture.h"
#include "support/DealingTableView.h"
#include "utils/DeviceUtils.h"
#include "utils/SettingUtils.h"
#include "models/SoundManager.h"
#include "utils/ViewManager.h"
#include "ui/View.h"

namespace okey::test {

using Json = nlohmann::ordered_json;

using testing::DealingTableView;

// Plain screen registered under each view key that SetUp lists, so the model can open a dialog or
// popup and a test can read its params.
class OpenedView : public View {
public:
    void update() override { ++opened; }
    int opened = 0;
};

class GameModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        net.injector.mapSingleton<Lobby>();
        net.injector.mapSingleton<User>();
        net.injector.mapSingleton<GameManager>();
        TableMappings::mapCommands(net.commands);
        // Player records built with uid "100" are the local player; seat() and reconnect() rely on
        // this value.
        UserInfo::fbId = "100";
        UserInfo::userName = "Ayşe K.";
        UserInfo::myChips = 12500;
        UserInfo::appActive = true;

        for (const char* key : {ViewKeys::GAME, ViewKeys::GAME_LIST, ViewKeys::ROOM_LIST, ViewKeys::CREATE_GAME,
                                ViewKeys::DIALOG, ViewKeys::BUY_CHIPS})
            vm.mapViewClass<OpenedView>(key);
        root = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(root);
        vm.init(root);

        sound.known = {"turn_came", "player_sit", "game_started"};
        // SoundManager and DeviceUtils are handed addresses of fixture members. Members are
        // destroyed after TearDown, so the reset there still finds them alive.
        SoundManager::instance().setServices(&sound, nullptr);
        SettingUtils::instance().update(Settings::SOUNDS | Settings::VIBRATION);
        DeviceUtils::instance().setDevice(&device);
        DeviceUtils::instance().init();

        // Only the types listed here are recorded. A check that `events` is empty or equals a list
        // says nothing about other types, so a new event must be added here before a test can see
        // it.
        for (const char* type : {PostEvent::PLAYERS_CHANGED,
                                 PostEvent::OWNER_CHANGED,
                                 PostEvent::CAN_START_GAME,
                                 PostEvent::STILL_WAITING_PLAYERS,
                                 PostEvent::PLAYERS_LEFT_ME_ALONE,
                                 PostEvent::PLAYERS_LEFT_HIM_ALONE,
                                 PostEvent::PLAYER_LEFT,
                                 PostEvent::STAND,
                                 PostEvent::SPECTATORS_CHANGED,
                                 PostEvent::PLAYER_JOINED,
                                 PostEvent::SAT_ON_TABLE,
                                 PostEvent::CLEAR_CHAT,
                                 PostEvent::PLAYER_CHIP_CHANGED,
                                 PostEvent::SYSTEM_MESSAGE,
                                 PostEvent::GAME_STARTED_FOR_SPECTATOR,
                                 PostEvent::GAME_STARTED,
                                 PostEvent::TILE_TAKEN,
                                 PostEvent::TURN_CHANGED,
                                 PostEvent::MY_TURN,
                                 PostEvent::WENT_DOUBLE,
                                 PostEvent::GAME_ENDED,
                                 PostEvent::NO_TILES_LEFT,
                                 PostEvent::GAME_RESTORED,
                                 PostEvent::RECONNECT_GAME_ENDED,
                                 PostEvent::SHOW_GOSTERGE})
            listeners += net.bus.listenAs<PostEvent>(type, [this](PostEvent& e) {
                // A bool, int or string payload is appended after a colon, as in "tileTaken:1".
                // Other payloads, such as GameEndedInfo, leave the bare type and are read from
                // `payloads`.
                std::string line = e.type();
                if (auto* b = e.payload<bool>()) line += std::string(":") + (*b ? "true" : "false");
                if (auto* i = e.payload<int>()) line += ":" + std::to_string(*i);
                if (auto* s = e.payload<std::string>()) line += ":" + *s;
                events.push_back(line);
                // Pushed together with the line above, so payloads[i] belongs to events[i].
                payloads.push_back(e.args);
            });
    }

    void TearDown() override { resetProcessState(); }

    // The table screen as it is once opened: the registry holds the view and the rack.
    void openTable() {
        GameLayers::game = view;
        // A new rack for each call, so a test that seats players several times does not carry
        // tiles from one hand into the next.
        GameLayers::istaka = std::make_shared<Istaka>(1);
        h.stage().addChild(GameLayers::istaka);
        GameLayers::dragLayer = std::make_shared<platform::display::Sprite>();
        h.stage().addChild(GameLayers::dragLayer);
    }

    void server(const Json& message) { net.router().redirect(message); }

    // Status and chips rarely matter to a hand, so chips are fixed and status defaults to 0.
    static Json record(const std::string& uid, int pos, const std::string& name, int status = 0) {
        return {{"uid", uid}, {"name", name}, {"pos", pos}, {"chips", 5000}, {"status", status}};
    }

    // A join reply at a table of two hands without a running hand.
    Json joinReply(int ownerPos, int myPos, Json players, Json spectators = Json::array()) {
        // Describes an idle table; tests for a running hand overwrite gameActive, gosterge and
        // pileCount. A myPos of -1 joins as a spectator.
        return {{"k", "aac"},          {"result", 0},        {"gameId", 5001},
                {"gameCost", 100},     {"riskAmount", 0},    {"ownerPos", ownerPos},
                {"pos", myPos},        {"players", players}, {"spectators", spectators},
                {"isQuick", false},    {"isPeered", false},  {"isSecure", false},
                {"turnCount", 2},      {"currentTurn", 0},   {"isGostergeli", true},
                {"gameActive", false}, {"gosterge", 0},      {"pileCount", 0}};
    }

    // The dialog now open, or none.
    const DialogParams* dialog() {
        // Null when closed, so assert on the result before reading its fields.
        if (!vm.isOpen(ViewKeys::DIALOG)) return nullptr;
        return vm.getView(ViewKeys::DIALOG)->paramsAs<DialogParams>();
    }
    const std::string* buyChipsText() {
        if (!vm.isOpen(ViewKeys::BUY_CHIPS)) return nullptr;
        return vm.getView(ViewKeys::BUY_CHIPS)->paramsAs<std::string>();
    }

    // Compares the whole line, payload suffix included; eventsOf() matches by type instead.
    bool sawEvent(const std::string& line) const { return std::ranges::find(events, line) != events.end(); }
    std::vector<std::string> eventsOf(std::initializer_list<std::string> types) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            for (const auto& t : types)
                if (e == t || e.rfind(t + ":", 0) == 0) out.push_back(e);
        return out;
    }
    // Leaves game state, net.log and device.vibrations alone, so those keep adding up over a whole
    // test.
    void clearRecords() {
        events.clear();
        payloads.clear();
        view->clear();
        sound.plays.clear();
    }

    GameManager& game() { return net.injector.get<GameManager>(); }
    Lobby& lobby() { return net.injector.get<Lobby>(); }
    // Dereferences the registry entry, so it is valid only after openTable().
    Istaka& rack() { return *GameLayers::istaka; }

    platform::testing::Harness h;
    ViewManager& vm = ViewManager::instance();
    std::shared_ptr<platform::display::Sprite> root;
    testsupport::NetFixture net;
    // Must stay declared before `device`, whose initializer takes it.
    platform::services::ServiceLoop loop;
    platform::testing::FakeDevice device{loop};
    platform::testing::FakeSound sound;
    std::shared_ptr<DealingTableView> view = std::make_shared<DealingTableView>();
    std::vector<std::string> events;
    std::vector<PostEvent::Payload> payloads;
    // Declared last and so destroyed first, dropping the listeners while the bus and the vectors
    // their lambda writes to still exist.
    platform::core::ConnectionBag listeners;
};

}  // namespace okey::test
