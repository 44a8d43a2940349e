#pragma once
// A square place for one player's profile picture, shared by the social screens. Only the
// latest request may fill it: a slow picture of an earlier player that arrives afterwards is
// dropped, so a reused row or banner never shows the wrong face.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
}

namespace okey {

class FBImageLoader;

class PictureSlot : public platform::display::Sprite {
public:
    // The picture is drawn at size x size stage units.
    explicit PictureSlot(float size);

    // Fetches the square picture of uid; the slot keeps what it shows until the new one arrives
    // (keepOld) or is emptied at once. The same uid again does nothing.
    void load(const std::string& uid, bool keepOld = false);
    // Drops the picture and any fetch under way.
    void clear();

    const std::string& uid() const { return uid_; }
    bool hasPicture() const;

    // Raised when a picture arrives or the slot is emptied (a cached mask must draw again).
    platform::core::Signal<> changed;

    std::string_view kind() const override { return "PictureSlot"; }

private:
    void arrived(const std::shared_ptr<FBImageLoader>& loader);

    float size_;
    std::string uid_;
    std::shared_ptr<FBImageLoader> loader_;
    platform::core::Connection completed_;
    std::shared_ptr<platform::display::Image> image_;
};

}  // namespace okey
