#pragma once
// The in-game menu: a panel of five items that slides down from the top edge over the table.
// "Gizle", "Masadan Kalk" and "Hata Bildir" are reported through clickSignal (MenuActions); the
// table view carries them out. "Seri Diz" and "Çift Diz" arrange the rack at once, by runs and
// sets or by pairs, and hide the menu; they can be pressed only by a seated player during a hand.
//
// The table view makes one with its rack, adds it among its top layers (it keeps itself at the
// visible screen's top left), calls initHidden() once, show() from its menu button, hide() for
// the actions and when the table leaves the display, gameStarted(seated) at each hand's start
// and gameEnded() at its end. It ignores clickSignal while a tile is dragged.
#include <array>
#include <memory>

#include "game/Istaka.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class GameMenu : public platform::display::Sprite {
public:
    static constexpr double SHOW_TIME = 0.4;
    static constexpr double HIDE_TIME = 0.3;
    static constexpr float HIDDEN_OFFSET = 250;  // design units above the top edge
    static constexpr const char* LABELS[5] = {"Gizle", "Masadan Kalk", "Seri Diz", "Çift Diz", "Hata Bildir"};
    enum Item { ITEM_HIDE, ITEM_LEAVE, ITEM_SERI, ITEM_DOUBLE, ITEM_BUG };

    // Without a rack the one in GameLayers is arranged.
    explicit GameMenu(std::weak_ptr<Istaka> rack = {});
    ~GameMenu() override;

    void initHidden();
    void show();
    void hide();
    void gameStarted(bool playing);
    void gameEnded();

    platform::core::Signal<int> clickSignal;

    float hiddenY() const;
    float shownY() const;
    platform::ui::Button* item(Item i) const { return items_[static_cast<std::size_t>(i)].get(); }
    std::string_view kind() const override { return "GameMenu"; }

private:
    void arrange(bool byPairs);
    void setArrangeable(bool on);
    void stopSlide();

    std::weak_ptr<Istaka> rack_;
    std::shared_ptr<platform::display::Image> background_;
    std::array<std::shared_ptr<platform::ui::Button>, 5> items_;
    std::shared_ptr<platform::display::Tween> slide_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
