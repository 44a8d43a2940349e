#pragma once
// The gift catalogue of the last sign-in, its entries by id (merged over sign-ins) and the
// pictures once looked up.
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/display/Texture.h"

namespace okey {

class GiftingUtils {
public:
    using Json = nlohmann::ordered_json;

    static GiftingUtils& instance();

    // The catalogue array of a sign-in reply; entries without an id are left out of the map.
    void init(const Json& gifts);
    // Null before the first catalogue; the picker's order.
    const Json& gifts() const { return gifts_; }
    const Json* getGift(std::int64_t id) const;
    // 0 for an id the catalogue lacks.
    double getGiftCost(std::int64_t id) const;
    // The picture named by the entry's "className"; null for an unknown id or picture.
    platform::display::TexturePtr getGiftTexture(std::int64_t id);

    void reset();  // for tests

private:
    GiftingUtils() = default;  // NOLINT(bugprone-exception-escape): empty members, nothing is thrown
    Json gifts_;
    std::map<std::int64_t, Json> byId_;
    std::map<std::int64_t, platform::display::TexturePtr> textures_;
};

}  // namespace okey
