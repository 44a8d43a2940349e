#pragma once
// The friend activity banner: a strip that slides down from the top edge with one item at a
// time (a friend came online, or opened a table with "Katıl" to join it), stays 5 s and slides
// back up; items that come meanwhile wait in order. Touches pass through the strip itself.
#include <deque>
#include <memory>
#include <string>

#include "objects/FeedItem.h"
#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class DelayedCall;
class Scale3Image;
class Sprite;
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class PlayerPicture;

class VFriendNotif : public View {
public:
    static constexpr double DELAY_CLOSE = FeedItem::DISPLAY_TIME;
    static constexpr double SLIDE_IN_TIME = 0.5;
    static constexpr double SLIDE_OUT_TIME = 0.25;
    static constexpr float HIDDEN_OFFSET = 100;  // design units above the top edge

    // The item the banner opened with; the queue starts empty.
    void onRegister(const FeedItem& item);
    void addToQueue(const FeedItem& item) { queue_.push_back(item); }
    // Shows an item; one of a type the banner does not show closes it and drops the queue.
    void loadFeed(const FeedItem& item);
    void onRemove();

    platform::core::Signal<std::string> joinSignal;

    // For tests and tools.
    const std::string& message() const;
    const FeedItem& shown() const { return item_; }
    std::size_t waiting() const { return queue_.size(); }
    platform::ui::Button* actionButton() const { return action_.get(); }
    platform::ui::Button* closeButton() const { return close_.get(); }
    platform::display::Sprite* banner() const { return banner_.get(); }

    std::string_view kind() const override { return "VFriendNotif"; }

private:
    void build();
    void slideIn();
    void hide();
    void next();
    void closeNow();
    void stopMotion();
    float topEdge() const;

    bool built_ = false;
    bool filled_ = false;  // an item was taken up during the current stay on the display
    bool hiding_ = false;  // sliding out: the buttons have done their part for this item
    FeedItem item_;
    std::deque<FeedItem> queue_;
    std::shared_ptr<platform::display::Sprite> banner_;
    std::shared_ptr<platform::display::Scale3Image> strip_;
    std::shared_ptr<PlayerPicture> picture_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::ui::Button> action_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::Tween> slide_;
    std::shared_ptr<platform::display::DelayedCall> hold_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
