/*
 * Shows how much of a turn has passed as one frame of a paused picture sequence. The clip is made
 * on the first arrival on the stage; until then the chosen frame waits in frame_, and build()
 * applies it.
 */
#include "views/game/RoundedTimer.h"

#include <cmath>

#include "app/Root.h"
#include "platform/assets/AssetManager.h"
#include "utils/UIUtils.h"

namespace okey {

namespace display = platform::display;

RoundedTimer::RoundedTimer() {
    touchable = false;
    on(display::events::AddedToStage, [this](platform::core::DispatchEvent&) { build(); });
}

void RoundedTimer::build() {
    if (clip_) return;
    std::vector<display::TexturePtr> frames;
    if (Root::assets) frames = Root::assets->getTextures("timer");
    // Without the pictures the ring still keeps its frame count, so the progress is kept.
    if (frames.empty()) frames.push_back(UIUtils::texture("timer_00"));
    clip_ = std::make_shared<display::MovieClip>(std::move(frames));
    clip_->pause();
    clip_->touchable = false;
    clip_->name = "turnRingClip";
    addChild(clip_);
    clip_->setCurrentFrame(frame_);
}

void RoundedTimer::setProgress(double value) {
    int index = 0;
    if (std::isfinite(value) && value > 0) {
        // A value of 0.5 gives frame 45. The limit is tested before the cast, so a huge value
        // cannot overflow the int.
        const double whole = std::floor(value * FRAMES_PER_TURN);
        index = whole >= FRAMES_PER_TURN ? FRAMES_PER_TURN : static_cast<int>(whole);
    }
    // Value 1 gives index 90, held at 89 when there are 90 frames.
    const int last = numFrames() - 1;
    frame_ = index > last ? last : index;
    if (clip_) clip_->setCurrentFrame(frame_);
}

int RoundedTimer::currentFrame() const { return clip_ ? clip_->currentFrame() : frame_; }

int RoundedTimer::numFrames() const { return clip_ ? clip_->numFrames() : FRAMES_PER_TURN; }

}  // namespace okey
