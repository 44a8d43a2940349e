#pragma once
// Small pieces the lobby screens share: the repeating refresh of a list and a round or square profile picture that
// refuses late arrivals.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "utils/ScreenUtils.h"

namespace platform::display {
class Juggler;
class DelayedCall;
class Image;
}  // namespace platform::display

namespace okey {

class FBImageLoader;
class PixelMaskDisplayObject;

namespace lobby {

// A call every `seconds` on the frame clock while started; it halts with the frame clock (the
// app in the background). Stopping or destroying it ends the calls.
class RefreshTimer {
public:
    RefreshTimer() = default;
    RefreshTimer(const RefreshTimer&) = delete;
    RefreshTimer& operator=(const RefreshTimer&) = delete;
    ~RefreshTimer() { stop(); }

    void start(std::function<void()> tick, double seconds);
    void stop();
    bool running() const { return call_ != nullptr; }

private:
    std::shared_ptr<platform::display::DelayedCall> call_;
};

// A profile picture by uid. A picture that arrives for a uid the holder no longer shows is
// dropped, so a recycled row never shows another player's face.
class PictureHolder : public platform::display::Sprite {
public:
    // `size` in design units; a mask texture name cuts the picture (e.g. to a circle).
    explicit PictureHolder(double size, const std::string& maskTexture = {});

    // Empties the holder and loads the picture of `uid` (an empty uid only empties it).
    void show(const std::string& uid);
    void clear();
    const std::string& uid() const { return uid_; }
    bool hasPicture() const;

    std::string_view kind() const override { return "PictureHolder"; }

private:
    void pictureArrived(const std::shared_ptr<FBImageLoader>& loader);

    float size_;
    std::string uid_;
    std::shared_ptr<FBImageLoader> loader_;
    platform::core::Connection loaded_;
    std::shared_ptr<platform::display::Sprite> frame_;  // the masked container or a plain sprite
    std::shared_ptr<PixelMaskDisplayObject> masked_;
    std::shared_ptr<platform::display::Image> mask_;
    std::shared_ptr<platform::display::Image> picture_;
};

}  // namespace lobby
}  // namespace okey
