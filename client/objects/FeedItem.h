#pragma once
// One item of the friend activity banner.
#include <cstddef>
#include <string>

#include "utils/TextUtils.h"

namespace okey {

struct FriendFeedTypes {
    static constexpr int FIRST_GAME_PLAYED = 0;
    static constexpr int STREAK = 1;
    static constexpr int GAME_CREATED = 2;
    static constexpr int CHEST_OPENED = 3;
    static constexpr int BECAME_ONLINE = 4;
};

struct FeedItem {
    static constexpr double DISPLAY_TIME = 5;  // seconds an item stays on the banner
    // A friend's name as an item keeps it: whole, on one line, since the banner has one line for
    // the whole message and shrinks it to fit.
    static std::string oneLineName(const std::string& name) { return TextUtils::oneLine(name); }

    int type = FriendFeedTypes::BECAME_ONLINE;
    std::string uid;
    std::string name;
    std::string text;
    std::string buttonLabel;  // the banner labels its own button by the type
    double displayTime = DISPLAY_TIME;

    static FeedItem createOnline(std::string uid, std::string name) {
        name = oneLineName(name);
        std::string text = name + " online oldu.";
        return {FriendFeedTypes::BECAME_ONLINE, std::move(uid), std::move(name), std::move(text), "", DISPLAY_TIME};
    }
};

}  // namespace okey
