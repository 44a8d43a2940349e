#pragma once
// The restart splash: the splash picture, the waiting animation and "Bağlanıyor" with growing
// dots for 1.25 s, after which it asks to sign in again. Every time it reaches the display the
// cycle starts over, also when it was put back within one pass and kept its mediator.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/core/Timer.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class MovieClip;
class Quad;
class TextField;
}  // namespace platform::display

namespace okey {

class VStartup : public View {
public:
    static constexpr std::array<const char*, 6> MESSAGES = {"Bağlanıyor.  ", "Bağlanıyor.. ", "Bağlanıyor...",
                                                            "Bağlanıyor.  ", "Bağlanıyor.. ", "Bağlanıyor..."};
    static constexpr double TICK_MS = 250;
    static constexpr int TICKS = 5;

    void onRegister();
    void onRemove();
    void update() override {}

    // Raised once at the end of each cycle.
    platform::core::Signal<> proceedSignal;

    std::string message() const;
    platform::display::MovieClip* animation() const { return loader_.get(); }
    std::string_view kind() const override { return "VStartup"; }

private:
    void build();
    void startCycle();
    void stopCycle();
    void tick();

    std::shared_ptr<platform::display::Quad> black_;
    std::shared_ptr<platform::display::Image> splash_;
    std::shared_ptr<platform::display::MovieClip> loader_;
    std::shared_ptr<platform::display::TextField> message_;
    std::unique_ptr<platform::core::Timer> timer_;
    platform::core::ConnectionBag connections_;
    int index_ = 0;
    bool built_ = false;
};

}  // namespace okey
