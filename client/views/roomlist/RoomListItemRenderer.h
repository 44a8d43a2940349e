#pragma once
// One room card of the room list: the room's name, its player count and its chip minimum.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace okey {

class RoomListItemRenderer : public platform::ui::ItemRenderer<nlohmann::ordered_json> {
public:
    static constexpr double WIDTH = 260;
    static constexpr double HEIGHT = 330;

    RoomListItemRenderer();
    std::string_view kind() const override { return "RoomListItemRenderer"; }

protected:
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> name_;
    std::shared_ptr<platform::display::TextField> users_;
    std::shared_ptr<platform::display::TextField> minChips_;
};

}  // namespace okey
