#pragma once
// Going double at the table: the go-double button and the thrown-tiles button share one place
// at the left edge. A seated player gets the go-double button with each hand; going double
// swaps it for the thrown-tiles button, which opens the viewer of the hand's throws over the
// table. Every end of a hand, and the table's closing, hides both and the viewer.
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::ui {
class Button;
}

namespace okey {

class ThrownTileViewer;

class DoubleDisplay {
public:
    DoubleDisplay(std::shared_ptr<platform::ui::Button> goDouble, std::shared_ptr<platform::ui::Button> thrownTiles,
                  platform::display::Sprite& table);

    void handStarted(bool seated);
    void wentDouble();
    void hide();
    // The viewer, made on first use, shows this very list, which goes on growing.
    void showThrownTiles(const std::shared_ptr<std::vector<int>>& tiles);
    ThrownTileViewer* viewer() const { return viewer_.get(); }

private:
    void hideViewer();

    std::shared_ptr<platform::ui::Button> goDouble_, thrownTiles_;
    platform::display::Sprite& table_;
    std::shared_ptr<ThrownTileViewer> viewer_;
};

}  // namespace okey
