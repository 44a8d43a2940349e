/*
 * Builds the cell's parts once in the constructor and fills them from the bound item in layout().
 * New data only invalidates the cell, so texts, picture and selection are settled together in one
 * pass. The remembered gift id spares a texture lookup when a pass changes something else, such as
 * the selection.
 */
#include "views/game/GiftRenderer.h"

#include "constants/AppConstants.h"
#include "net/JsonRead.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/GiftingUtils.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {
namespace {
constexpr float PICTURE_BOX = 90;  // the picture is scaled down to fit a square of this side
}  // namespace

GiftRenderer::GiftRenderer() {
    name = "giftCell";
    bg_ = UIUtils::createImage("gift_renderer_bg", 0, 0);
    bg_->touchable = true;  // the cell's hit area
    addChild(bg_);
    selectedBg_ = UIUtils::createImage("gift_renderer_bg_selected", 0, 0);
    selectedBg_->touchable = false;
    selectedBg_->visible = false;
    addChild(selectedBg_);
    picture_ = std::make_shared<platform::display::Image>(nullptr);
    picture_->name = "giftPicture";
    picture_->touchable = false;
    addChild(picture_);
    name_ = UIUtils::createTextField(WIDTH - 16, 34, 8, 8, 22, 0xFFFFFF);
    name_->name = "giftName";
    name_->setWordWrap(false);
    name_->setAutoScale(true);
    addChild(name_);
    price_ = UIUtils::createTextField(WIDTH - 16, 30, 8, HEIGHT - 38, 22, 0xFFD54A);
    price_->name = "giftPrice";
    addChild(price_);
}

GiftRenderer::~GiftRenderer() = default;

bool GiftRenderer::selectedShowing() const { return selectedBg_->visible; }

void GiftRenderer::commitData() { invalidate(); }

void GiftRenderer::layout() {
    setActualSize(du(WIDTH), du(HEIGHT));
    selectedBg_->visible = isSelected();
    const nlohmann::ordered_json* gift = data();
    if (!gift) {
        name_->setText({});
        price_->setText({});
        picture_->setTexture(nullptr);
        picture_->visible = false;
        // Forgotten together with the texture; otherwise the same gift coming back to this cell
        // would count as already set and show no picture.
        pictureOf_.reset();
        return;
    }
    name_->setText(json::text(*gift, "name", ""));
    const auto cost = json::number(*gift, "cost");
    price_->setText(cost ? UIUtils::currency(*cost) : std::string{});
    // A picture the atlas lacks leaves the middle empty. Looked up once per item shown.
    const auto id = json::integer(*gift, "id");
    // Both sides are optional: an entry without an id differs from a remembered one and clears the
    // old texture.
    if (id != pictureOf_) {
        pictureOf_ = id;
        picture_->setTexture(id ? GiftingUtils::instance().getGiftTexture(*id) : nullptr);
    }
    const auto& texture = picture_->texture();
    picture_->visible = texture != nullptr;
    if (!texture) return;
    // The quad takes the current texture's size first, because the scale is worked out from it.
    picture_->readjustSize();
    const float box = du(PICTURE_BOX);
    const float w = picture_->quadWidth(), h = picture_->quadHeight();
    // Only shrinks, keeping proportions: for a box side of 90, a 180 x 120 picture gets min(0.5,
    // 0.75) = 0.5 and becomes 90 x 60, while a 60 x 60 one keeps scale 1.
    const float s = (w > box || h > box) ? std::min(box / w, box / h) : 1.f;
    picture_->setScale(s);
    // Centred in a box that starts 42 units down and ends at 42 + 90 = 132, where the price field
    // begins (170 - 38).
    picture_->setPosition((du(WIDTH) - w * s) / 2, du(42) + (box - h * s) / 2);
}

}  // namespace okey
