#pragma once
// Joins the table screen to the rest of the app: the model's events drive the view, the view's
// and its parts' signals become requests, and the turn timer fills the ring of the seat to play
// and sends the idle check when a turn runs out (it keeps the runtime clock, so it runs on in
// the background). Made each time the table reaches the display.
#include "platform/core/Timer.h"
#include "platform/mvc/Mediator.h"
#include "utils/log/RLogger.h"
#include "views/game/VGame.h"

#include "events/PostEvent.h"

namespace okey {

class GameManager;
class ServiceManager;

class VGameMediator : public platform::mvc::MediatorFor<VGame> {
public:
    static constexpr double TIMER_INTERVAL = 100;  // ms
    static constexpr double RATE_US_DELAY = 1;     // s

    void onRegister() override;
    void onRemove() override;

    // For tests: the turn timer.
    const platform::core::Timer& turnTimer() const { return timer_; }

private:
    static inline const RLogger logger{"VGameMediator"};

    void listenToModel();
    void connectView();
    void startTimer(double seconds);
    void stopTimer();
    void onTick();
    void onTimerComplete();
    void onTileTaken();

    void onGameStarted();
    void onGameEnded(PostEvent& e);
    void onAlone(bool withDialog);
    void onNoTilesLeft();
    void onShowGosterge(PostEvent& e);
    void onChatMessage(PostEvent& e);
    void onGiftSent(PostEvent& e);
    void onSpectatorGameStarted();
    void onLeaveGame();
    void onDeactivated();
    void refreshNotifier();

    GameManager& game() const;
    ServiceManager& service() const;

    platform::core::Timer timer_{TIMER_INTERVAL, 0};
    bool appActive_ = false;
    bool restarting_ = false;  // the table closes for a restart of the sign-in
    platform::core::ConnectionBag frameConnections_;
};

}  // namespace okey
