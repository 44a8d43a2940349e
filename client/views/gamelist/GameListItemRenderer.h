#pragma once
// One table tile of the table list: the table's name, stake and kind, and a mark for each free
// seat around the table picture while the table waits for players.
#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class Sprite;
class TextField;
}  // namespace platform::display

namespace okey {

class GameListItemRenderer : public platform::ui::ItemRenderer<nlohmann::ordered_json> {
public:
    // The tile's art is drawn for 220 x 170; the grid shows it a little smaller so that three
    // rows fit between the footer's bars.
    static constexpr double ART_WIDTH = 220;
    static constexpr double ART_HEIGHT = 170;
    static constexpr double SCALE = 0.86;
    static constexpr std::uint32_t STARTED_TEXT = 0xB6B6B6;

    // Which seat marks show for a table: bottom, right, top, left (seat marks 0 to 3).
    static std::array<bool, 4> seatMarks(const nlohmann::ordered_json& table);
    static bool isActive(const nlohmann::ordered_json& table);

    GameListItemRenderer();
    std::string_view kind() const override { return "GameListItemRenderer"; }

protected:
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<platform::display::Sprite> content_;
    std::shared_ptr<platform::display::Image> waitingBg_;
    std::shared_ptr<platform::display::Image> activeBg_;
    std::array<std::shared_ptr<platform::display::Image>, 4> seats_;
    std::shared_ptr<platform::display::TextField> name_;
    std::shared_ptr<platform::display::TextField> cost_;
    std::shared_ptr<platform::display::TextField> kind_;
};

}  // namespace okey
