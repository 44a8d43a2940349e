#pragma once
// A player's profile picture by uid, round or square, at a given size. Until the picture arrives,
// and for a player who has none, it shows the person silhouette. Only the latest uid may fill it:
// a late picture of an earlier uid is dropped, so a reused row, banner or seat never shows another
// player's face.
#include <memory>
#include <string>

#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
}

namespace okey {

class FBImageLoader;
class PixelMaskDisplayObject;

class PlayerPicture : public platform::display::Sprite {
public:
    enum class Shape { Round, Square };
    static constexpr const char* PLACEHOLDER_TEXTURE = "picture_placeholder";
    static constexpr const char* ROUND_MASK_TEXTURE = "mask_circle_90";

    // `size` in stage units.
    explicit PlayerPicture(float size, Shape shape = Shape::Round);
    ~PlayerPicture() override;

    // Shows uid's picture. The same uid again keeps what shows (or the fetch under way); a new
    // uid shows the placeholder until its picture comes. An empty uid is clear().
    void show(const std::string& uid);
    // No uid, no fetch: the placeholder.
    void clear();

    const std::string& uid() const { return uid_; }
    bool hasPicture() const;
    float size() const { return size_; }
    Shape shape() const { return shape_; }
    // Whether the silhouette shows where there is no picture; a place that draws its own empty
    // look (a seat frame's background) turns it off.
    void setPlaceholderShown(bool on);
    bool placeholderShown() const { return placeholderOn_; }
    // Whether the silhouette is what shows now.
    bool showsPlaceholder() const;

    // Raised when what shows changes: a picture arrived or the place was emptied.
    platform::core::Signal<> changed;

    std::string_view kind() const override { return "PlayerPicture"; }

private:
    void arrived(const std::shared_ptr<FBImageLoader>& loader);
    void showPicture(bool on);

    float size_;
    Shape shape_;
    bool placeholderOn_ = true;
    std::string uid_;
    std::shared_ptr<FBImageLoader> loader_;
    platform::core::Connection completed_;
    std::shared_ptr<platform::display::Sprite> content_;  // the masked circle or a plain square
    std::shared_ptr<PixelMaskDisplayObject> masked_;
    std::shared_ptr<platform::display::Image> mask_, placeholder_, picture_;
};

}  // namespace okey
