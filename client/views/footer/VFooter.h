#pragma once
// The footer bar under the lobby pages: the player's chips and the online count, and the buttons
// to play now, the store, friends, the leaderboard, the settings and the rating.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class TextField;
}
namespace platform::ui {
class Button;
}

namespace okey {

class VFooter : public View {
public:
    // Keeps the leaderboard and settings buttons dead while a panel slides down and for a moment
    // after; only the view manager's slide-down writes it.
    inline static bool LOCKED = false;

    static constexpr const char* ONLINE_SUFFIX = " Online";

    // Builds the controls once; later calls only place them for the current screen.
    void onRegister();
    void updateChips(double chips);
    void updateOnlines(std::int32_t numOnline);
    // Rate Us shows for a player who never rated (below 1), else exactly when canRate holds.
    void updateRating(std::int32_t rating, bool canRate);
    void toggleRating(bool shown);
    void onRemove() {}

    platform::core::Signal<> playNowSignal;
    platform::core::Signal<> showRatingViewSignal;

    std::string_view kind() const override { return "VFooter"; }

private:
    void build();
    void layout();
    // The page a slide-up panel hides while it is up.
    static std::string pageKey();
    void openPanel(const char* key);
    void rateUsTapped();
    // Hides the chips amount while the friend panel covers it.
    void keepChipsClear();

    bool built_ = false;
    std::int32_t rating_ = -1;
    std::shared_ptr<platform::display::TextField> chips_;
    std::shared_ptr<platform::display::TextField> online_;
    std::shared_ptr<platform::ui::Button> buyChips_;
    std::shared_ptr<platform::ui::Button> playNow_;
    std::shared_ptr<platform::ui::Button> friends_;
    std::shared_ptr<platform::ui::Button> rateUs_;
    std::shared_ptr<platform::ui::Button> leaderboard_;
    std::shared_ptr<platform::ui::Button> settings_;
    platform::core::ConnectionBag taps_;
    platform::core::Connection frameWatch_;
};

}  // namespace okey
