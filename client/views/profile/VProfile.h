#pragma once
// The profile card: one player's name, picture, chips, ranks and statistics, and the actions on
// that player (ask for friendship, remove an in-game friend, mute, complain). The complaint form
// takes the statistics' place; closing the card is the only way back.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Signal.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/components/BackdropPress.h"
#include "ui/View.h"

namespace platform::display {
class Image;
class Quad;
class Scale9Image;
class Sprite;
class TextField;
class Tween;
}  // namespace platform::display
namespace platform::ui {
class Button;
class Check;
class Radio;
}  // namespace platform::ui

namespace okey {

class PlayerPicture;

class VProfile : public View {
public:
    using Json = nlohmann::ordered_json;

    static constexpr double DROP_TIME = 0.3;

    // The ten values of a complaint, in the order the report request takes them.
    struct Report {
        std::string reported0, reported1, reported2, reported3;
        std::string type;
        std::string chatLog, gameLog, okeyThrowers;
        double leftToRight = 0;
        std::string comment;
    };

    // Builds on first use, fills from the reply's user record, decides the buttons, shows the
    // statistics and drops the card in. chatLog is the table's transcript at this moment.
    void onRegister(const Json& profile, int friendType, const std::string& chatLog);
    // Opened again while open: asks the mediator to fill the card anew.
    void update() override { refillSignal.emit(); }
    void onRemove();

    platform::core::Signal<std::string> addFriendSignal;
    platform::core::Signal<std::string> removeFriendSignal;
    platform::core::Signal<Report> reportSignal;
    platform::core::Signal<> refillSignal;

    // For tests and tools.
    const std::string& uid() const { return uid_; }
    platform::ui::Button* button(const std::string& name) const;
    std::string text(const std::string& name) const;
    bool formShown() const;
    platform::ui::Radio* radio(int index) const;
    const std::vector<std::shared_ptr<platform::ui::Check>>& playerChecks() const { return checks_; }
    platform::display::Sprite* panel() const { return panel_.get(); }

    std::string_view kind() const override { return "VProfile"; }

private:
    void build();
    void buildStats();
    void buildForm();
    void fill(const Json& profile);
    void decideButtons(int friendType);
    void dropIn();
    void close();
    void showForm();
    void typeChanged();
    void fillPlayers();
    void send();
    void setMuted(bool muted);

    bool built_ = false;
    BackdropPress backdropPress_;
    bool filled_ = false;  // filled during the current stay on the display
    std::string uid_;
    std::string chatLog_;

    std::shared_ptr<platform::display::Quad> backdrop_;
    std::shared_ptr<platform::display::Sprite> panel_;
    std::shared_ptr<platform::display::Scale9Image> background_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::TextField> name_, chips_;
    std::shared_ptr<PlayerPicture> picture_;

    std::shared_ptr<platform::display::Sprite> stats_;
    std::shared_ptr<platform::display::TextField> overallTitle_, overallValue_, cityTitle_, cityValue_;
    std::array<std::shared_ptr<platform::display::TextField>, 5> statLabels_, statValues_;
    std::shared_ptr<platform::ui::Button> add_, remove_, mute_, unmute_, report_;

    std::shared_ptr<platform::display::Sprite> form_;
    std::array<std::shared_ptr<platform::ui::Radio>, 3> radios_;
    platform::ui::ToggleGroup types_;
    std::shared_ptr<platform::display::Sprite> players_;
    std::vector<std::shared_ptr<platform::ui::Check>> checks_;
    std::shared_ptr<platform::ui::Button> sendReport_;

    std::shared_ptr<platform::display::Tween> drop_;
    platform::core::ConnectionBag connections_;
};

}  // namespace okey
