#pragma once
// The settings screen, a panel that slides up over the lobby. Its settings pane holds the three
// on/off rows, the Facebook logout and the way to the feedback pane, where the player writes to
// the game's administrators. Closing the settings pane saves a changed mask.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "ui/View.h"

namespace platform::display {
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
class TextInput;
}  // namespace platform::ui

namespace okey {

class SettingOption;

class SettingsState {
public:
    static constexpr int DEFAULT = 1;
    static constexpr int BUG_REPORT = 2;
};

class VSettings : public View {
public:
    static constexpr double PANE_SLIDE_TIME = 0.25;

    platform::core::Signal<int> updateSettingsSignal;
    platform::core::Signal<std::string, std::string> sendFeedbackSignal;  // e-mail, message
    platform::core::Signal<> logoutSignal;

    // Builds on the first call; every call resets the screen to the settings pane.
    void onRegister(int settings, bool loggedIn);
    void onRemove();
    // The feedback went out: the player is thanked and the screen slides away unsaved.
    void feedbackSent();

    // The mask to save is made of the three rows alone: game requests (bit 2) has no row and is
    // never saved set, so all rows on is 13.
    static int maskOf(bool sounds, bool vibration, bool friends);

    // For tests and tools.
    int state() const { return state_; }
    int rememberedMask() const { return remembered_; }
    SettingOption& soundsRow() const { return *sounds_; }
    SettingOption& vibrationRow() const { return *vibration_; }
    SettingOption& friendsRow() const { return *friends_; }
    platform::ui::TextInput& messageInput() const { return *message_; }
    platform::ui::TextInput& emailInput() const { return *email_; }
    const std::string& title() const;

    std::string_view kind() const override { return "VSettings"; }

private:
    void build();
    void buildSettingsPane();
    void buildFeedbackPane();
    void closePressed();
    void toFeedbackPane();
    void toSettingsPane();
    void slidePane(platform::display::Sprite& pane, float toX, std::function<void()> done);
    void sendPressed();

    bool built_ = false;
    int state_ = SettingsState::DEFAULT;
    int remembered_ = 0;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::Sprite> settingsPane_, feedbackPane_;
    std::shared_ptr<platform::ui::Button> facebook_, logout_, report_, send_;
    std::shared_ptr<SettingOption> sounds_, vibration_, friends_;
    std::shared_ptr<platform::ui::TextInput> message_, email_;
    std::shared_ptr<platform::display::Tween> paneTween_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
