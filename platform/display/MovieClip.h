#pragma once
// A texture sequence with a frame rate; its current frame can also be set directly.
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace platform::display {

class MovieClip : public Image, public Animatable {
public:
    MovieClip(std::vector<TexturePtr> frames, float fps = 12);

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    // Pauses and rewinds to frame 0.
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop = true;

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    // Clamped to the frame range.
    void setCurrentFrame(int frame);
    float fps() const { return fps_; }
    void setFps(float fps) { fps_ = fps > 0 ? fps : 1; }
    const std::vector<TexturePtr>& frames() const { return frames_; }

    // Raised when a non-looping clip reaches its last frame.
    core::Signal<> completed;

    void advanceTime(double seconds) override;
    std::string_view kind() const override { return "MovieClip"; }

private:
    std::vector<TexturePtr> frames_;
    float fps_;
    int current_ = 0;
    double time_ = 0;
    bool playing_ = true;
};

}  // namespace platform::display
