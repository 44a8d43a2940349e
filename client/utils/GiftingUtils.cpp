/*
 * Keeps the gift catalogue twice, as the received list for display and by id for lookups, and
 * resolves cost and picture through the id map. Pictures are fetched on first request and then
 * kept by id.
 */
#include "utils/GiftingUtils.h"

#include "net/JsonRead.h"
#include "platform/assets/AssetManager.h"
#include "utils/ScreenUtils.h"
#include "utils/log/RLogger.h"

namespace okey {

GiftingUtils& GiftingUtils::instance() {
    static GiftingUtils utils;
    return utils;
}

void GiftingUtils::init(const Json& gifts) {
    if (!gifts.is_array()) {
        RLogger("GiftingUtils").warn("Gift catalogue is not a list.");
        return;
    }
    gifts_ = gifts;
    // When an id repeats, the later entry wins in the map, while the list above keeps both.
    for (const Json& g : gifts)
        if (auto id = json::integer(g, "id")) byId_[*id] = g;
}

const GiftingUtils::Json* GiftingUtils::getGift(std::int64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &it->second;
}

double GiftingUtils::getGiftCost(std::int64_t id) const {
    const Json* g = getGift(id);
    return g ? json::number(*g, "cost", 0) : 0;
}

platform::display::TexturePtr GiftingUtils::getGiftTexture(std::int64_t id) {
    if (auto it = textures_.find(id); it != textures_.end()) return it->second;
    const Json* g = getGift(id);
    if (!g || !appAssets) return nullptr;
    const auto name = json::text(*g, "className");
    if (!name) return nullptr;
    auto texture = appAssets->getTexture(*name);
    if (!texture) {
        // A failed lookup is not remembered, so the next request for this id asks the asset
        // manager again.
        RLogger("GiftingUtils").warn("No picture for gift " + *name);
        return nullptr;
    }
    textures_[id] = texture;
    return texture;
}

void GiftingUtils::reset() {
    gifts_ = Json();
    byId_.clear();
    textures_.clear();
}

}  // namespace okey
