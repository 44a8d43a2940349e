#pragma once
// One seat of the table, at one screen seat for the whole run: the seated player's round picture,
// short name and chips, or "BOŞ" with a sit button when the player may take the seat; the gift
// button, the double mark, the turn ring and the last gift received. A touch on the frame asks for
// the player's profile. Its parts are built the first time it reaches the display.
#include <memory>
#include <optional>
#include <string>

#include "objects/TablePlayer.h"
#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "views/game/RoundedTimer.h"

namespace platform::ui {
class Button;
}

namespace okey {

class ChatBalloon;
class PlayerPicture;

class UserFrame : public platform::display::Sprite {
public:
    static constexpr const char* EMPTY_NAME = "BOŞ";
    static constexpr int NAME_LENGTH = 9;
    // Design size of the frame's background; its picture and texts start CONTENT_TOP below the
    // frame's top.
    static constexpr float WIDTH = 250, HEIGHT = 96, CONTENT_TOP = 6;

    explicit UserFrame(int pos);
    ~UserFrame() override;

    int pos() const { return pos_; }
    const std::optional<TablePlayer>& player() const { return player_; }
    // A player seats the player there (and shows the frame); nullopt empties the seat.
    void setPlayer(std::optional<TablePlayer> player);
    bool isEmpty() const { return !player_; }
    // Whether the seated player owns the table, as the last filling of the seats said; an empty
    // seat owns nothing.
    bool isOwner() const { return owner_; }
    void setOwner(bool owner) { owner_ = owner && player_.has_value(); }
    std::string uid() const;  // "" for an empty seat
    // The seat as the profile card reads it, with the chips on show; nullopt for an empty seat.
    std::optional<TablePlayer> tablePlayer() const;

    double chips() const { return chips_; }
    void setChipsShown(double value);

    void chat(const std::string& message);
    void clean(bool hideAsWell = false);
    void prepareForNewGame();
    void activate();
    void deactivate();
    bool active() const;
    void updateProgress(double progress);
    void updateBalance(double change);
    void setChips(double value);
    void wentDouble();
    void addGift(platform::display::NodePtr image);
    void clearGifts();

    // The gift holder at the picture's centre; gifts fly from and to it.
    platform::display::Sprite& giftContainer() { return *giftContainer_; }
    RoundedTimer& ring() { return *ring_; }
    ChatBalloon& balloon() { return *balloon_; }

    platform::core::Signal<int> sitSignal;
    platform::core::Signal<int, const TablePlayer&> giftSignal;
    platform::core::Signal<const std::string&> getProfileSignal;

    std::string_view kind() const override { return "UserFrame"; }

    // Where the seat's chat balloon stands, in design units from the frame's corner.
    static platform::display::Point balloonPlace(int pos);

private:
    void build();
    void showDouble(bool shown);
    void showTexts();
    void refreshSitButton();
    void onBackgroundTouch(platform::core::DispatchEvent& e);

    int pos_;
    std::optional<TablePlayer> player_;
    double chips_ = 0;
    bool built_ = false;
    bool doubled_ = false;
    bool owner_ = false;

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> name_, chipsText_;
    std::shared_ptr<platform::ui::Button> sitButton_, giftButton_;
    std::shared_ptr<RoundedTimer> ring_;
    std::shared_ptr<PlayerPicture> picture_;
    platform::core::Connection pictureChanged_;
    std::shared_ptr<platform::display::Image> doubleIcon_;
    std::shared_ptr<ChatBalloon> balloon_;
    std::shared_ptr<platform::display::Sprite> giftContainer_;
};

using UserFramePtr = std::shared_ptr<UserFrame>;

}  // namespace okey
