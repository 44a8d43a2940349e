#pragma once
// The first lobby page: the player's badge and the server's rooms as a row of cards. The row
// slides in with the first room list of each opening and keeps the player's scroll position
// for the whole run.
#include <cstdint>
#include <memory>
#include <string>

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

class PlayerPicture;

class VRoomList : public View {
public:
    using Json = nlohmann::ordered_json;
    using RoomRow = platform::ui::List<Json>;

    static constexpr int NAME_CHARS = 10;
    static constexpr double SLIDE_DELAY = 0.3;
    static constexpr double ROW_SLIDE_TIME = 1.0;
    static constexpr double TITLE_SLIDE_TIME = 0.5;
    static constexpr float TITLE_DROP = 100;  // stage units, not scaled

    VRoomList();
    ~VRoomList() override;

    // Builds on the first call; every call hides the title and the row until the first rooms.
    void onRegister();
    void fillFacebookProfile(const std::string& uid, const std::string& name, int level);
    void updateLevel(int level);
    // `rooms` is the lobby's list (null or an array); the online count is the footer's business.
    void updateRooms(const Json& rooms, std::int32_t numOnline);
    void onRemove();

    platform::core::Signal<std::int32_t> joinRoomSignal;
    platform::core::Signal<> getProfileSignal;

    RoomRow& row() { return *row_; }
    std::string_view kind() const override { return "VRoomList"; }

private:
    // The row's layout: the whole cards that fit the screen's width (or all the cards, when
    // fewer) centred, the next card peeking in at the right edge.
    void layOutRow(std::size_t cards);

    void build();
    void layout();
    void slideIn();
    void roomTapped();

    bool built_ = false;
    bool firstList_ = true;
    float scrollX_ = 0;  // the player's position, kept for the run
    float rowX_ = 0, titleY_ = 0;
    std::shared_ptr<platform::ui::Button> profileButton_;
    std::shared_ptr<PlayerPicture> picture_;
    std::shared_ptr<platform::display::TextField> name_;
    std::shared_ptr<platform::display::TextField> level_;
    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<RoomRow> row_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
