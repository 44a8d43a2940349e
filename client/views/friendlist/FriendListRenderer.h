#pragma once
// One friend row: picture, short name, chips, where the friend is, and the join button for a
// friend at a table the player may join.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "objects/Friend.h"
#include "platform/core/Signal.h"
#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class PlayerPicture;

class FriendListRenderer : public platform::ui::ItemRenderer<FriendPtr> {
public:
    static constexpr float WIDTH = 380, HEIGHT = 120;  // design units

    struct StatusLook {
        const char* text;
        std::uint32_t color;
        bool joinable;
    };
    // The status line and the join button by FriendStatus.
    static StatusLook lookOf(int status);

    // The join button's tap, with the row's uid.
    explicit FriendListRenderer(std::function<void(const std::string&)> join);

    std::string_view kind() const override { return "FriendListRenderer"; }

    // For tests and tools.
    platform::ui::Button* joinButton() const { return join_.get(); }
    const std::string& nameText() const;
    const std::string& chipsText() const;
    const std::string& statusText() const;
    std::uint32_t statusColor() const;

protected:
    void commitData() override;

private:
    void build();

    std::function<void(const std::string&)> onJoin_;
    bool built_ = false;
    std::shared_ptr<PlayerPicture> picture_;
    std::shared_ptr<platform::display::TextField> name_, chips_, status_;
    std::shared_ptr<platform::ui::Button> join_;
    std::shared_ptr<platform::display::Image> divider_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
