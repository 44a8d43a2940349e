#pragma once
// The friend request: the requester's picture and name over a veil that takes every touch, with
// "Kabul Et" (answers the server) and "Yoksay" (answers nothing). A request that comes while one
// is shown waits and is shown when the first is answered, so no request is lost unseen.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "objects/FriendRequestParams.h"
#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class Quad;
class Scale9Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class PlayerPicture;

class VFriendRequest : public View {
public:
    // Builds on first use, shows the request and fetches the picture.
    void onRegister(const std::string& name, const std::string& uid);
    // Opened again while shown: the new request waits its turn.
    void update() override;
    // Drops the picture, the name and the waiting requests.
    void onRemove();

    platform::core::Signal<std::string> acceptSignal;

    const std::string& shownUid() const { return uid_; }
    std::size_t waiting() const { return waiting_.size(); }
    platform::ui::Button* acceptButton() const { return accept_.get(); }
    platform::ui::Button* ignoreButton() const { return ignore_.get(); }
    const std::string& nameText() const;

    std::string_view kind() const override { return "VFriendRequest"; }

private:
    void build();
    void show(const FriendRequestParams& request);
    void answered(bool accept);

    bool built_ = false;
    bool filled_ = false;  // filled during the current stay on the display
    std::string uid_;
    std::deque<FriendRequestParams> waiting_;
    std::shared_ptr<platform::display::Quad> veil_;
    std::shared_ptr<platform::display::Scale9Image> panel_;
    std::shared_ptr<PlayerPicture> picture_;
    std::shared_ptr<platform::display::TextField> name_;
    std::shared_ptr<platform::display::TextField> line_;
    std::shared_ptr<platform::ui::Button> accept_;
    std::shared_ptr<platform::ui::Button> ignore_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
