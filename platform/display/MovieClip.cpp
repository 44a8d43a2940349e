/*
 * Turns elapsed seconds into a frame index and swaps the displayed texture only when that index
 * changes. Setting a frame directly rewrites the stored time too, so the next advance continues
 * from that frame.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

namespace platform::display {

MovieClip::MovieClip(std::vector<TexturePtr> frames, float fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)), fps_(fps > 0 ? fps : 1) {}

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    time_ = current_ / double(fps_);
    setTexture(frames_[static_cast<std::size_t>(current_)]);
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.size() < 2 || seconds <= 0) return;
    const double total = numFrames() / double(fps_);
    time_ += seconds;
    // The bias stops rounding from showing the previous frame: a product of 2.9999999996 still
    // gives frame 3.
    int frame = static_cast<int>(std::floor(time_ * fps_ + 1e-9));
    bool finished = false;
    if (frame >= numFrames()) {
        if (loop) {
            // Keeps the overshoot: four frames at 10 fps with time 0.45 wrap to 0.05, which is
            // frame 0.
            time_ = std::fmod(time_, total);
            frame = static_cast<int>(std::floor(time_ * fps_ + 1e-9)) % numFrames();
        } else {
            frame = numFrames() - 1;
            time_ = total;
            playing_ = false;
            finished = true;
        }
    }
    if (frame != current_) {
        current_ = frame;
        setTexture(frames_[static_cast<std::size_t>(current_)]);
    }
    // Emitted last, so a listener that restarts the clip is not overwritten.
    if (finished) completed.emit();
}

}  // namespace platform::display
