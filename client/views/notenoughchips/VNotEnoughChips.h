#pragma once
// The buy-chips popup: the store's chip packs with their prices over a darkened screen. A tapped
// pack starts a purchase; while the store works, a wait overlay covers everything.
#include <memory>
#include <string>
#include <vector>

#include "objects/MobileProduct.h"
#include "platform/core/Signal.h"
#include "platform/ui/List.h"
#include "ui/components/BackdropPress.h"
#include "ui/View.h"

namespace platform::display {
class DelayedCall;
class MovieClip;
class Quad;
class Scale9Image;
class TextField;
}  // namespace platform::display
namespace platform::ui {
class Button;
}

namespace okey {

class LoadingTextField;

class VNotEnoughChips : public View {
public:
    // Seconds of waiting before the overlay offers its close button.
    static constexpr double WAIT_PURCHASE_DELAY = 60;
    static constexpr float LOADER_FPS = 23;
    static constexpr int VISIBLE_ROWS = 5;

    // A tapped pack.
    platform::core::Signal<MobileProductPtr> buyItemSignal;

    // Builds on the first call; the texts follow the opening's params each time.
    void onRegister();
    void update() override;
    void loadingProducts();
    // Sorts the model's own list in place by price and shows it.
    void setProducts(std::vector<MobileProductPtr>& products);
    void purchaseInitiated();
    void purchaseFailed();
    void purchaseSuccessful();
    void onRemove();

    // Highest price first: Google Play by its millionths, the App Store by the number its price
    // text starts with. Packs without a readable price go last, in the order given.
    static void sortByPrice(std::vector<MobileProductPtr>& products, int platform);

    // For tests and tools.
    const std::string& title() const;
    const std::string& description() const;
    platform::ui::List<MobileProductPtr>* list() const { return list_.get(); }
    bool waiting() const;
    platform::ui::Button* waitCloseButton() const { return waitClose_.get(); }
    platform::ui::Button* closeButton() const { return close_.get(); }

    std::string_view kind() const override { return "VNotEnoughChips"; }

private:
    void build();
    void buildWaitOverlay();
    void fillTexts();
    void stopLoader();
    void removeWaitOverlay();
    void close();
    void rowChosen();

    bool built_ = false;
    std::shared_ptr<platform::display::Quad> backdrop_;
    std::shared_ptr<platform::display::Scale9Image> panel_;
    std::shared_ptr<platform::ui::Button> close_;
    std::shared_ptr<platform::display::TextField> title_;
    std::shared_ptr<platform::display::TextField> description_;
    std::shared_ptr<platform::ui::List<MobileProductPtr>> list_;
    std::shared_ptr<platform::display::MovieClip> loader_;

    std::shared_ptr<platform::display::Sprite> wait_;
    std::shared_ptr<platform::ui::Button> waitClose_;
    std::shared_ptr<LoadingTextField> waitText_;
    std::shared_ptr<platform::display::DelayedCall> waitDelay_;

    platform::core::ConnectionBag connections_;
    BackdropPress backdropPress_;
};

}  // namespace okey
