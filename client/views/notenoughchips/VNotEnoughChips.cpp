/*
 * Runs the chip shop popup: it lists the packs by falling price, emits buyItemSignal for the
 * tapped one and covers itself with a waiting overlay during a purchase. loadingProducts() and
 * setProducts() bracket a load, purchaseInitiated() and purchaseFailed() an unsuccessful purchase,
 * while purchaseSuccessful() slides the popup away. These calls may come before onRegister() where
 * they build the popup themselves. The overlay is built along with the rest but joins the display
 * tree only while needed, and UserInfo::platform decides both the sort key and the row renderer.
 */
#include "views/notenoughchips/VNotEnoughChips.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "constants/AppConstants.h"
#include "constants/Constants.h"
#include "constants/MyFonts.h"
#include "constants/Platforms.h"
#include "constants/ViewKeys.h"
#include "models/UserInfo.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "ui/components/LoadingTextField.h"
#include "ui/themes/KestrovaTheme.h"
#include "utils/ScreenUtils.h"
#include "utils/StoredTextures.h"
#include "utils/UIUtils.h"
#include "utils/ViewManager.h"
#include "views/notenoughchips/AndroidBuyChipsRendererLight.h"
#include "views/notenoughchips/IOSBuyChipsRendererLight.h"

namespace okey {

namespace events = platform::display::events;

namespace {

// Design units.
constexpr double PANEL_W = 720, PANEL_H = 580;
constexpr double ROW_W = 620, ROW_H = 70, ROW_GAP = 6;
constexpr double WAIT_W = 440, WAIT_H = 170;

// The number an App Store price text starts with (leading blanks skipped); NaN when none.
double leadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod() leaves end at begin when it converts nothing, which tells a missing number from a
    // real 0: "9.99 TRY" gives 9.99, "TRY 9.99" gives NaN.
    return end == begin ? NAN : value;
}

// One sort uses one platform throughout, so Android's micros are never compared with App Store
// amounts.
double priceKey(const MobileProduct& p, int platform) {
    if (platform == Platforms::ANDROID)
        return p.androidItem() ? static_cast<double>(p.androidItem()->priceMicros) : NAN;
    return p.iosItem() ? leadingNumber(p.iosItem()->priceText) : NAN;
}

}  // namespace

// Puts the dearest pack first, in the caller's own vector. Keys are worked out once per pack, not
// at each comparison. Prices 9.99, unreadable, 49.99 come out as 49.99, 9.99, unreadable; equal
// prices keep their order.
void VNotEnoughChips::sortByPrice(std::vector<MobileProductPtr>& products, int platform) {
    std::vector<std::pair<double, MobileProductPtr>> keyed;
    keyed.reserve(products.size());
    // A null pack gets NaN too, so it ends up at the back instead of being dereferenced.
    for (auto& p : products) keyed.emplace_back(p ? priceKey(*p, platform) : NAN, p);
    // Unreadable keys sort after every readable one, so the order stays strict.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // A bare > is false both ways against NaN, so NaN would count as equal to 5 and to 9
        // although those two differ, and std::stable_sort needs a consistent order. Here a
        // readable key goes before NaN, and two NaNs are equal.
        if (std::isnan(a.first) || std::isnan(b.first)) return !std::isnan(a.first) && std::isnan(b.first);
        return a.first > b.first;
    });
    for (std::size_t i = 0; i < products.size(); ++i) products[i] = std::move(keyed[i].second);
}

// Before the build there is no text field; the static empty string gives the returned reference
// something lasting to point to.
const std::string& VNotEnoughChips::title() const {
    static const std::string none;
    return title_ ? title_->text() : none;
}

const std::string& VNotEnoughChips::description() const {
    static const std::string none;
    return description_ ? description_->text() : none;
}

// Being a child of the popup is what marks the overlay as shown, so there is no separate flag to
// keep in step.
bool VNotEnoughChips::waiting() const { return wait_ && wait_->parent() == this; }

void VNotEnoughChips::build() {
    built_ = true;
    // Closed and opened again within one pass, the popup keeps its mediator, which then neither
    // registers nor removes: the popup follows its own comings and goings too.
    connections_ += connect(events::AddedToStage, [this](platform::core::DispatchEvent& e) {
        if (e.target() == this) fillTexts();
    });
    connections_ += connect(events::RemovedFromStage, [this](platform::core::DispatchEvent& e) {
        // Events of other targets are ignored; otherwise a child leaving the stage, such as the
        // overlay itself, could reset the popup.
        if (e.target() != this) return;
        backdropPress_.reset();
        removeWaitOverlay();
    });
    const float cx = Constants::STAGE_WIDTH / 2.f, cy = Constants::STAGE_HEIGHT / 2.f;

    backdrop_ = UIUtils::createDarkener();
    backdrop_->name = "buyChipsBackdrop";
    // Added first, so it lies beneath the panel, and a press beside the panel closes the popup.
    addChild(backdrop_);
    connections_ += backdropPress_.attach(*backdrop_, [this] { close(); });

    panel_ = UIUtils::createGoldPanel();
    panel_->name = "buyChipsPanel";
    panel_->setSize(du(PANEL_W), du(PANEL_H));
    const float px = cx - du(PANEL_W) / 2, py = cy - du(PANEL_H) / 2;
    panel_->setPosition(px, py);
    addChild(panel_);

    title_ = UIUtils::createTextField(PANEL_W - 160, 60, 0, 0, 40, 0xFFFFFF);
    title_->name = "buyChipsTitle";
    title_->setPosition(px + du(80), py + du(22));
    addChild(title_);

    description_ = UIUtils::createTextFieldThin(PANEL_W - 80, 40, 0, 0, 26, 0xDDE8FF);
    description_->name = "buyChipsDescription";
    description_->setPosition(px + du(40), py + du(82));
    addChild(description_);

    list_ = std::make_shared<platform::ui::List<MobileProductPtr>>();
    list_->name = "buyChipsList";
    list_->styleNames.emplace_back(KestrovaTheme::LIST_TRANSPARENT);
    list_->setScrollPolicy(platform::ui::ScrollPolicy::Off, platform::ui::ScrollPolicy::Off);
    platform::ui::ListLayout layout;
    layout.gap = du(ROW_GAP);
    layout.itemWidth = du(ROW_W);
    layout.itemHeight = du(ROW_H);
    list_->setLayout(layout);
    // Five rows fit; any further pack lies outside the list and cannot be reached.
    list_->setSize(du(ROW_W), du(VISIBLE_ROWS * ROW_H + (VISIBLE_ROWS - 1) * ROW_GAP));
    // With five rows the list is 5 * 70 + 4 * 6 = 374 units high; starting at 134, it ends at 508
    // of the panel's 580.
    list_->setPosition(cx - du(ROW_W) / 2, py + du(134));
    list_->setRendererFactory([]() -> std::shared_ptr<platform::ui::ItemRenderer<MobileProductPtr>> {
        if (UserInfo::platform == Platforms::ANDROID) return std::make_shared<AndroidBuyChipsRendererLight>();
        return std::make_shared<IOSBuyChipsRendererLight>();
    });
    addChild(list_);
    connections_ += list_->selectionChanged.connect([this] { rowChosen(); });

    loader_ = std::make_shared<platform::display::MovieClip>(StoredTextures::LOADER, LOADER_FPS);
    loader_->name = "buyChipsLoader";
    loader_->touchable = false;
    loader_->visible = false;
    // Centred on the list, so the list must have its size and position by now.
    loader_->setPosition(cx - loader_->width() / 2, list_->y + list_->height() / 2 - loader_->height() / 2);
    addChild(loader_);

    close_ = UIUtils::createCloseDarkButton(0, 0);
    close_->name = "buyChipsClose";
    // Validated first because the next step reads the button's width to align it with the panel's
    // right edge.
    close_->validate();
    close_->setPosition(px + du(PANEL_W) - close_->width() - du(14), py + du(14));
    addChild(close_);
    connections_ += close_->triggered.connect([this] { close(); });

    // Only prepared here; purchaseInitiated() adds it to the popup.
    buildWaitOverlay();
}

void VNotEnoughChips::buildWaitOverlay() {
    const float cx = Constants::STAGE_WIDTH / 2.f, cy = Constants::STAGE_HEIGHT / 2.f;
    wait_ = std::make_shared<platform::display::Sprite>();
    wait_->name = "buyChipsWait";
    // Takes every touch: nothing beneath can be reached while the store works.
    auto veil = UIUtils::createDarkener();
    veil->name = "buyChipsWaitVeil";
    wait_->addChild(veil);

    auto panel = UIUtils::createWhitePanel(WAIT_W, WAIT_H);
    panel->name = "buyChipsWaitPanel";
    const float px = cx - du(WAIT_W) / 2, py = cy - du(WAIT_H) / 2;
    panel->setPosition(px, py);
    wait_->addChild(panel);

    waitText_ =
        std::make_shared<LoadingTextField>(du(WAIT_W - 60), du(60), "Lütfen Bekleyiniz", MyFonts::SOURCE_SANS_PRO,
                                           du(36), platform::display::Color::rgb(0x333333));
    waitText_->name = "buyChipsWaitText";
    waitText_->touchable = false;
    waitText_->setPosition(px + du(30), cy - du(30));
    wait_->addChild(waitText_);

    waitClose_ = UIUtils::createButton("create_game_btn_close", 0, 0);
    waitClose_->name = "buyChipsWaitClose";
    waitClose_->validate();
    // Puts the button's centre 8 units inside the panel's top right corner, so that it overhangs
    // both edges.
    waitClose_->setPosition(px + du(WAIT_W) - waitClose_->width() / 2 - du(8), py - waitClose_->height() / 2 + du(8));
    wait_->addChild(waitClose_);
    // Takes away just the overlay; the purchase marks in UserInfo stay, unlike in
    // purchaseFailed().
    connections_ += waitClose_->triggered.connect([this] { removeWaitOverlay(); });
}

void VNotEnoughChips::onRegister() {
    if (!built_) build();
    fillTexts();
}

void VNotEnoughChips::update() {
    if (built_) fillTexts();
}

void VNotEnoughChips::fillTexts() {
    // A string among the params means the popup was opened for lack of chips, and it becomes the
    // description; with anything else the general shop texts appear.
    if (const auto* message = paramsAs<std::string>()) {
        title_->setText("Yetersiz Çip");
        description_->setText(*message);
    } else {
        title_->setText("Çip Satın Al");
        description_->setText("Daha çok Çip, daha çok heyecan!");
    }
}

void VNotEnoughChips::loadingProducts() {
    // Products may start loading before the popup is registered, and the loader must exist by
    // then.
    if (!built_) build();
    loader_->visible = true;
    loader_->play();
    if (auto* j = juggler(); j && !j->contains(*loader_)) j->add(loader_);
}

void VNotEnoughChips::stopLoader() {
    loader_->visible = false;
    loader_->stop();
    if (auto* j = juggler()) j->remove(*loader_);
}

void VNotEnoughChips::setProducts(std::vector<MobileProductPtr>& products) {
    if (!built_) build();
    // Sorted before the list gets its collection, so the rows follow the price order; the caller's
    // vector is reordered as well.
    sortByPrice(products, UserInfo::platform);
    // The rows hold their packs themselves: a later load may replace the model's list.
    list_->setData(platform::ui::ListCollection<MobileProductPtr>(products));
    stopLoader();
}

void VNotEnoughChips::rowChosen() {
    const MobileProductPtr* chosen = list_->selectedItem();
    if (!chosen) return;  // the clearing below
    // Copied before the selection is cleared, since chosen points at the list's selected item and
    // may not outlast the clearing.
    const MobileProductPtr product = *chosen;
    // Clearing fires selectionChanged again; that inner call finds nothing selected and returns,
    // so the signal goes out once per tap.
    list_->setSelectedIndex(-1);  // so the same row can be tapped again
    buyItemSignal.emit(product);
}

void VNotEnoughChips::purchaseInitiated() {
    if (!built_) build();
    // Hidden at first, so the overlay cannot be dismissed until WAIT_PURCHASE_DELAY has passed.
    waitClose_->visible = false;
    addChild(wait_);  // on top of everything, again if already shown
    auto* j = juggler();
    if (!j) return;
    // A second purchase starts the delay afresh; the earlier call left in place would bring the
    // button back too soon.
    if (waitDelay_) j->remove(*waitDelay_);
    waitDelay_ = j->delayCall([this] { waitClose_->visible = true; }, WAIT_PURCHASE_DELAY);
}

// May be called at any time, even with no overlay showing. The pending call goes first, and the
// overlay is only detached, ready for the next purchase.
void VNotEnoughChips::removeWaitOverlay() {
    if (waitDelay_) {
        if (auto* j = juggler()) j->remove(*waitDelay_);
        waitDelay_.reset();
    }
    if (wait_) wait_->removeFromParent();
}

void VNotEnoughChips::purchaseFailed() {
    // The purchase marks are cleared before the overlay goes, so the popup is not usable again
    // while a purchase still counts as running.
    UserInfo::waitingPurchase = false;
    UserInfo::buyingProduct.reset();
    removeWaitOverlay();
}

void VNotEnoughChips::purchaseSuccessful() {
    if (!isClosing()) ViewManager::instance().animateToBottom(*this);  // a slide already under way goes on
}

void VNotEnoughChips::close() { ViewManager::instance().closeView(key().empty() ? ViewKeys::BUY_CHIPS : key()); }

void VNotEnoughChips::onRemove() {
    backdropPress_.reset();
    if (list_) list_->clearData();
    // stopLoader() uses loader_ unchecked, so a popup removed before its build must skip it.
    if (loader_) stopLoader();
    removeWaitOverlay();
}

}  // namespace okey
