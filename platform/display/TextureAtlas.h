#pragma once
// Named regions of one picture, from <TextureAtlas imagePath="x.png"><SubTexture name x y width
// height [frameX frameY frameWidth frameHeight]/></TextureAtlas>.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Texture.h"

namespace platform::display {

class TextureAtlas {
public:
    // Returns nullptr (and logs, naming `sourceName`) on malformed XML. Regions outside the
    // picture are logged and skipped.
    static std::shared_ptr<TextureAtlas> fromXml(const TexturePtr& picture, std::string_view xml,
                                                 std::string_view sourceName = "atlas");
    // The imagePath attribute, so a loader can find the picture first.
    static std::string imagePath(std::string_view xml);

    TexturePtr texture(std::string_view name) const;
    // Every region whose name starts with `prefix`, in name order.
    std::vector<TexturePtr> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    const TexturePtr& picture() const { return picture_; }

private:
    TexturePtr picture_;
    std::map<std::string, TexturePtr, std::less<>> regions_;
};

}  // namespace platform::display
