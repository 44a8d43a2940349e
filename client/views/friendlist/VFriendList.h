#pragma once
// The friend panel sliding in from the left edge: online friends first, then offline ones,
// each part sorted by name; a join button on the rows of friends at a joinable table. A touch
// outside the panel slides it out and closes it.
#include <memory>
#include <string>
#include <vector>

#include "objects/Friend.h"
#include "platform/core/Signal.h"
#include "platform/ui/List.h"
#include "ui/components/BackdropPress.h"
#include "ui/View.h"

namespace platform::display {
class Quad;
class Scale3Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class VFriendList : public View {
public:
    static constexpr double SLIDE_TIME = 0.4;
    static constexpr float PANEL_WIDTH = 380;  // design units

    // The rows: onlines then offlines, each sorted by name code unit by code unit (no locale, no
    // case folding); friends with a negative status are left out.
    static std::vector<FriendPtr> rowsOf(const std::vector<FriendPtr>& onlines, const std::vector<FriendPtr>& offlines);

    // Builds on first use, fills the rows and the count, slides in.
    void onRegister(const std::vector<FriendPtr>& onlines, const std::vector<FriendPtr>& offlines);
    // Rebuilds the rows, keeping the panel where it is.
    void updateFriends(const std::vector<FriendPtr>& onlines, const std::vector<FriendPtr>& offlines);
    // Opened while open: slides in again; rows and count stay.
    void update() override;
    void onRemove();

    platform::core::Signal<std::string> joinFriendSignal;

    // For tests and tools.
    platform::ui::List<FriendPtr>* list() const { return list_.get(); }
    const std::string& countText() const;
    platform::display::Sprite* panel() const { return panel_.get(); }
    platform::display::Quad* catcher() const { return catcher_.get(); }

    std::string_view kind() const override { return "VFriendList"; }

private:
    void build();
    void slideIn();
    void slideOut();

    bool built_ = false;
    BackdropPress catcherPress_;
    std::shared_ptr<platform::display::Quad> catcher_;
    std::shared_ptr<platform::display::Sprite> panel_;
    std::shared_ptr<platform::display::Scale3Image> background_;
    std::shared_ptr<platform::display::TextField> heading_, count_;
    std::shared_ptr<platform::ui::List<FriendPtr>> list_;
    std::shared_ptr<platform::display::Tween> slide_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
