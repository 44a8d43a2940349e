/*
 * Shows the splash with a spinning loader and a line of text that changes on a timer, and emits
 * proceedSignal when the timer has run out. The parts are built once; startCycle and stopCycle
 * then run the timer, the loader and the text together. Both are called from registration and
 * removal as well as from the stage events.
 */
#include "views/startup/VStartup.h"

#include <algorithm>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"

namespace okey {

void VStartup::build() {
    built_ = true;
    const auto s = screen();
    black_ = std::make_shared<platform::display::Quad>(s.width, s.height, platform::display::Color::rgb(0x000000));
    black_->name = "startupBlack";
    black_->setPosition(s.left(), s.top());
    black_->blendMode = platform::display::BlendMode::None;
    addChild(black_);

    splash_ = std::make_shared<platform::display::Image>(StoredTextures::SPLASH ? StoredTextures::SPLASH
                                                                                : UIUtils::texture("splash"));
    splash_->name = "startupSplash";
    addChild(splash_);

    std::vector<platform::display::TexturePtr> frames = StoredTextures::LOADER;
    // Without stored loader frames a single texture stands in, so the clip has at least one frame.
    if (frames.empty()) frames.push_back(UIUtils::texture("appleloader"));
    loader_ = std::make_shared<platform::display::MovieClip>(frames, 23.f);
    loader_->name = "startupLoader";
    loader_->setPosition((Constants::STAGE_WIDTH - loader_->width()) / 2, Constants::STAGE_HEIGHT - du(165));
    addChild(loader_);

    message_ = UIUtils::createTextFieldThin(s.width * AppConstants::SCALE_FACTOR, 50, 0, 0, 28, 0xFFFFFF);
    message_->name = "startupMessage";
    message_->setPosition(s.left(), Constants::STAGE_HEIGHT - du(100));
    addChild(message_);

    timer_ = std::make_unique<platform::core::Timer>(TICK_MS, TICKS);
    connections_ += timer_->ticked.connect([this] { tick(); });
    // Stopping the cycle resets the timer, so a splash taken off early does not proceed.
    connections_ += timer_->completed.connect([this] { proceedSignal.emit(); });

    // A restart while the splash is shown takes it off and puts it back within one pass: its
    // mediator stays, so the cycle follows the splash's own stays on the display.
    connections_ += connect(platform::display::events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        // Reacts to the view's own arrival only, not to an event whose target is another node.
        if (e.target() == this) startCycle();
    });
    connections_ += connect(platform::display::events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) stopCycle();
    });
}

void VStartup::onRegister() {
    if (!built_) build();
    startCycle();
}

void VStartup::onRemove() { stopCycle(); }

// Can run twice for one showing, from onRegister and from the stage event, so it puts everything
// back to the beginning before starting.
void VStartup::startCycle() {
    index_ = 0;
    message_->setText("");
    timer_->reset();  // a cycle cut short leaves no tick behind
    timer_->start();
    loader_->stop();
    loader_->play();
    if (auto* j = juggler()) j->add(loader_);
}

// Each part is checked because this may be called before build.
void VStartup::stopCycle() {
    if (message_) message_->setText("");
    if (timer_) timer_->reset();
    if (loader_) {
        loader_->stop();
        if (auto* j = juggler()) j->remove(*loader_);
    }
}

void VStartup::tick() {
    ++index_;
    // The index is raised before the lookup, so the first tick shows entry 1. Once past the end,
    // it is held at the last entry, which stays up for the remaining ticks.
    message_->setText(MESSAGES[static_cast<std::size_t>(std::min<int>(index_, MESSAGES.size() - 1))]);
}

std::string VStartup::message() const { return message_ ? message_->text() : std::string(); }

}  // namespace okey
