#pragma once
// One chip pack row of the buy-chips popup: the row image, the chip text on the left and the
// price text on the right. The two stores word their packs differently; each has its renderer.
#include <memory>
#include <string>

#include "objects/MobileProduct.h"
#include "platform/ui/ItemRenderer.h"

namespace platform::display {
class Image;
class TextField;
}  // namespace platform::display

namespace okey {

class BuyChipsRenderer : public platform::ui::ItemRenderer<MobileProductPtr> {
public:
    BuyChipsRenderer();

    const std::string& chipText() const;
    const std::string& priceText() const;

protected:
    virtual std::string chipTextOf(const MobileProduct& product) const = 0;
    virtual std::string priceTextOf(const MobileProduct& product) const = 0;
    void commitData() override;
    void layout() override;

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::TextField> chips_;
    std::shared_ptr<platform::display::TextField> price_;
};

}  // namespace okey
