#pragma once
// The speech balloon of one seat frame: a table-chat line, cut to 15 characters, shown for three
// seconds with a short fade in and out. A new line restarts the showing from the fade-in; only a
// line that finds the balloon hidden plays the balloon sound.
//
// How the table uses it: each seat frame makes one, hidden, `ChatBalloon(true)` standing above
// the frame (its arrow points down at it), except the frame at screen seat 2 (the top), whose
// `ChatBalloon(false)` hangs below it. The frame's chat(text) calls showMessage(text). On
// "chatMessage" the table mediator asks `seatFor(message, gameManager)` and, for a seat of 0 to
// 3, has the table view pass the text to that seat's frame (showBalloon(text, uiPos)).
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::display {
class DelayedCall;
class Image;
class TextField;
class Tween;
}  // namespace platform::display

namespace okey {

class GameManager;
struct ChatMessage;

class ChatBalloon : public platform::display::Sprite {
public:
    static constexpr double AUTO_HIDE_DELAY = 3;
    static constexpr double FADE_TIME = 0.2;
    static constexpr int MAX_CHARS = 15;
    // The balloon in design units.
    static constexpr float WIDTH = 176, HEIGHT = 70;

    explicit ChatBalloon(bool downArrow = true);
    ~ChatBalloon() override;

    void showMessage(const std::string& text);

    // The screen seat whose balloon shows this line, or -1: a muted sender, a spectator, a seat
    // out of range, or no hand in progress.
    static int seatFor(const ChatMessage& message, const GameManager& game);

    bool downArrow() const { return downArrow_; }
    // What is showing (for tests and tools).
    const platform::display::TextField& label() const { return *label_; }

    std::string_view kind() const override { return "ChatBalloon"; }

private:
    void fadeInEnded();
    void stopAnimations();

    bool downArrow_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> label_;
    std::shared_ptr<platform::display::Tween> fade_;
    std::shared_ptr<platform::display::DelayedCall> hideCall_;
    platform::core::Connection removed_;
};

}  // namespace okey
