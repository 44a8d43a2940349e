#pragma once
// The turn ring around a seat's picture: a sequence of "timer" pictures that never plays by
// itself; the turn timer picks the frame from how much of the turn has passed.
#include <memory>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace okey {

class RoundedTimer : public platform::display::Sprite {
public:
    static constexpr int FRAMES_PER_TURN = 90;

    RoundedTimer();

    // value 0 at the turn's start, 1 at its end; the frame is the whole part of value x 90, held
    // at the sequence's last frame. Anything not a number shows the first frame.
    void setProgress(double value);
    int currentFrame() const;
    int numFrames() const;

    std::string_view kind() const override { return "RoundedTimer"; }

private:
    void build();

    std::shared_ptr<platform::display::MovieClip> clip_;
    int frame_ = 0;
};

}  // namespace okey
