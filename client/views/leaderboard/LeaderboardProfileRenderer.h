#pragma once
// A row of the leaderboard: rank, picture, short name and chips. The chip leaders' rows show the
// server's records, the friends' rows the friend records themselves (so a row drawn again shows
// that friend's current chips).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "objects/Friend.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class TextField;
}

namespace okey {

class PlayerPicture;

// What a row shows of one record.
struct LeaderboardEntry {
    std::string uid, name;
    double chips = 0;
    bool hasChips = false;
};
LeaderboardEntry leaderboardEntry(const nlohmann::ordered_json& record);
LeaderboardEntry leaderboardEntry(const FriendPtr& record);

// The row's display parts, shared by both kinds of row.
class LeaderboardRowContent : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 480;  // half the design width
    static constexpr double HEIGHT = 102;

    LeaderboardRowContent();
    void fill(int rank, const LeaderboardEntry& entry);
    void clear();

private:
    std::shared_ptr<platform::display::TextField> rank_, name_, chips_;
    std::shared_ptr<PlayerPicture> picture_;
};

template <class T>
class LeaderboardProfileRenderer : public platform::ui::ItemRenderer<T> {
public:
    LeaderboardProfileRenderer() : content_(std::make_shared<LeaderboardRowContent>()) { this->addChild(content_); }
    std::string_view kind() const override { return "LeaderboardProfileRenderer"; }

protected:
    void commitData() override {
        if (const T* record = this->data()) content_->fill(this->index() + 1, leaderboardEntry(*record));
        else content_->clear();
    }
    void layout() override;

private:
    std::shared_ptr<LeaderboardRowContent> content_;
};

}  // namespace okey
