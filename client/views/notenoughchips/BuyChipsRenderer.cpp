#include "views/notenoughchips/BuyChipsRenderer.h"

#include "constants/AppConstants.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/ScreenUtils.h"
#include "utils/UIUtils.h"

namespace okey {

namespace {
constexpr double ROW_WIDTH = 620, ROW_HEIGHT = 70;
constexpr double PRICE_X = 470, PRICE_Y = 12, PRICE_W = 136, PRICE_H = 46;  // the badge in the row image
}  // namespace

BuyChipsRenderer::BuyChipsRenderer() {
    background_ = UIUtils::createImage("buy_chips_renderer_horizontal", 0, 0);
    background_->name = "buyChipsRowBg";
    addChild(background_);
    // Right of the two chips drawn on the row.
    chips_ = UIUtils::createTextField(370, ROW_HEIGHT, 88, 0, 32, 0xFFFFFF);
    chips_->name = "buyChipsRowChips";
    chips_->setHAlign(platform::display::HAlign::Left);
    addChild(chips_);
    // On the row's green price badge; a long price shrinks to fit it.
    price_ = UIUtils::createTextField(PRICE_W - 8, PRICE_H, PRICE_X + 4, PRICE_Y, 26, 0xFFFFFF);
    price_->name = "buyChipsRowPrice";
    price_->setAutoScale(true);
    addChild(price_);
}

const std::string& BuyChipsRenderer::chipText() const { return chips_->text(); }
const std::string& BuyChipsRenderer::priceText() const { return price_->text(); }

void BuyChipsRenderer::commitData() {
    const MobileProductPtr* product = data();
    if (!product || !*product) {
        chips_->setText({});
        price_->setText({});
        return;
    }
    chips_->setText(chipTextOf(**product));
    price_->setText(priceTextOf(**product));
}

void BuyChipsRenderer::layout() { setActualSize(du(ROW_WIDTH), du(ROW_HEIGHT)); }

}  // namespace okey
