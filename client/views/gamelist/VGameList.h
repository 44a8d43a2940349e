#pragma once
// The lobby page of one room: its name and player count, the create-table button, and the
// room's tables as tiles in columns of three, waiting tables first.
#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
template <class T>
class List;
}  // namespace platform::ui

namespace okey {

class VGameList : public View {
public:
    using Json = nlohmann::ordered_json;
    using TableGrid = platform::ui::List<Json>;

    static constexpr const char* STARTED_TITLE = "Oyun Başlamış";
    static constexpr const char* STARTED_MESSAGE =
        "Oyuncu bekleyen masalara giriş yapabilir veya yeni masa açabilirsiniz.";
    static constexpr const char* STARTED_BUTTON = "Başka Masaya Gir";

    VGameList();
    ~VGameList() override;

    // Builds on the first call; every opening starts the grid at its left end.
    void onRegister();
    // Null logs and leaves the title as it was.
    void updateRoom(const Json* room);
    // Sorts `games` in place (waiting tables first, then fewer players), shows it and keeps the
    // player's scroll position. Anything but a list empties the grid.
    void updateGames(Json& games, std::int32_t playersInRoom);
    void onRemove();

    // Waiting tables before started ones, then fewer seated players first.
    static void sortTables(Json& games);

    platform::core::Signal<> leaveRoomSignal;
    platform::core::Signal<std::int64_t> joinGameSignal;

    TableGrid& grid() { return *grid_; }
    std::string_view kind() const override { return "VGameList"; }

private:
    void build();
    void layout();
    // The grid's layout: the columns of `tiles` that fit its width centred in it, so a wide
    // screen or a short list leaves even margins.
    void layOutGrid(std::size_t tiles);
    void tableTapped();

    bool built_ = false;
    std::shared_ptr<platform::ui::Button> back_;
    std::shared_ptr<platform::ui::Button> create_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::display::TextField> count_;
    std::shared_ptr<platform::display::Image> divider_;
    std::shared_ptr<platform::display::Image> shadow_;
    std::shared_ptr<TableGrid> grid_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
