/*
 * Cuts one picture into named textures from an XML list and finds them again by name or prefix.
 * Each accepted region becomes a Texture over the picture's own source, so no pixels are copied.
 * The regions sit in a sorted map, which the prefix look-ups rely on: names that share a prefix
 * lie side by side there.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"

namespace platform::display {

std::shared_ptr<TextureAtlas> TextureAtlas::fromXml(const TexturePtr& picture, std::string_view xml,
                                                    std::string_view sourceName) {
    pugi::xml_document doc;
    const auto res = doc.load_buffer(xml.data(), xml.size());
    auto root = doc.child("TextureAtlas");
    if (!res || !root || !picture) {
        core::logError("texture atlas " + std::string(sourceName) + ": " +
                       (!picture ? std::string("no picture")
                        : !res   ? std::string(res.description())
                                 : std::string("no <TextureAtlas> element")));
        return nullptr;
    }
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->picture_ = picture;
    const float s = picture->scale();
    // The picture may itself be a region of a larger source, so the XML offsets count from its
    // corner: with the picture at x = 100, a region at x = 10 starts at source pixel 110. They are
    // pixels already, so the scale is passed on but not applied.
    const Rect whole = picture->region();
    for (auto sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        const Rect r{sub.attribute("x").as_float(), sub.attribute("y").as_float(), sub.attribute("width").as_float(),
                     sub.attribute("height").as_float()};
        // A missing number reads as 0, so a region without a width or height is dropped here too.
        if (name.empty() || r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.right() > whole.width ||
            r.bottom() > whole.height) {
            core::logWarn("texture atlas " + std::string(sourceName) + ": region \"" + name +
                          "\" skipped (empty or outside the picture)");
            continue;
        }
        std::optional<Rect> frame;
        // The presence of frameWidth alone decides whether there is a frame; other frame
        // attributes that are missing count as 0.
        if (sub.attribute("frameWidth"))
            frame = Rect{sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(),
                         sub.attribute("frameWidth").as_float(), sub.attribute("frameHeight").as_float()};
        // When a name occurs twice, the later region replaces the earlier one.
        atlas->regions_[name] = std::make_shared<Texture>(
            picture->source(), Rect{whole.x + r.x, whole.y + r.y, r.width, r.height}, s, name, frame);
    }
    return atlas;
}

std::string TextureAtlas::imagePath(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return {};
    return doc.child("TextureAtlas").attribute("imagePath").as_string();
}

TexturePtr TextureAtlas::texture(std::string_view name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<TexturePtr> out;
    // Starts at the first name not below the prefix and stops at the first that lacks it; an empty
    // prefix takes in the whole map. The order is that of text, so "run10" comes before "run2".
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

}  // namespace platform::display
