#pragma once
// The leaderboard panel: the chip leaders the server sends on the left, the player's friends and
// the player ranked by chips on the right. It slides up over the lobby and down again.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "objects/Friend.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class Scale3Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
template <class T>
class List;
}  // namespace platform::ui

namespace okey {

class VLeaderboard : public View {
public:
    using Json = nlohmann::ordered_json;
    using LeaderList = platform::ui::List<Json>;
    using FriendList = platform::ui::List<FriendPtr>;

    static constexpr double LISTS_TOP = 190;

    VLeaderboard();
    ~VLeaderboard() override;

    // Builds on the first call; every call gives the friends column the list anew.
    void onRegister(const std::vector<FriendPtr>& friends);
    void updateLeaderboard(const Json& leaderboard);
    void onRemove();

    LeaderList& leaders() { return *leaders_; }
    FriendList& friends() { return *friends_; }
    std::string_view kind() const override { return "VLeaderboard"; }

private:
    void build();
    void layout();

    bool built_ = false;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::TextField> title_, leadersHeading_, friendsHeading_;
    std::shared_ptr<LeaderList> leaders_;
    std::shared_ptr<FriendList> friends_;
    std::shared_ptr<platform::display::Scale3Image> shade_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
