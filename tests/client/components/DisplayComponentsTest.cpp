// The loading text's dots, the pixel mask's drawing passes, the list loading sign and the loading
// overlay's fades, on the app's headless runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "../app/AppFixture.h"
#include "constants/ViewKeys.h"
#include "objects/LoaderParams.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/testing/RecordingRenderer.h"
#include "support/NetFixture.h"
#include "ui/components/ListLoader.h"
#include "ui/components/LoadingTextField.h"
#include "ui/components/PixelMaskDisplayObject.h"
#include "views/loader/VLoader.h"

namespace okey {
namespace {

using platform::display::BlendMode;

class DisplayComponents : public testing::AppFixture {
public:
    void SetUp() override {
        AppFixture::SetUp();
        // If loading fails, its fatal assertion makes googletest skip the test body, so no test
        // runs on a half-loaded app.
        startAndLoad();
    }
};

TEST_F(DisplayComponents, TheLoadingTextGrowsItsDotsAndCarriesOnAfterABreak) {
    auto field = std::make_shared<LoadingTextField>(200, 30, "Yükleniyor");
    h.stage().addChild(field);
    std::vector<std::string> seen = {field->text()};
    // The dots repeat every four half-second steps: 0, 1, 2, 3, then 0 again. Five steps therefore
    // end on one dot.
    for (int i = 0; i < 5; ++i) {
        h.advance(0.5);
        seen.push_back(field->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Yükleniyor", "Yükleniyor.", "Yükleniyor..", "Yükleniyor...",
                                              "Yükleniyor", "Yükleniyor."}));
    h.advance(0.5);  // two dots
    field->removeFromParent();
    h.advance(3);
    EXPECT_EQ(field->text(), "Yükleniyor..") << "off the display nothing moves";
    field->setOriginalText("Bekleniyor");
    h.stage().addChild(field);
    EXPECT_EQ(field->text(), "Bekleniyor");
    h.advance(0.5);
    // Three dots, not one: the count went on from the two shown before the removal, although the
    // base text was replaced and first appeared bare.
    EXPECT_EQ(field->text(), "Bekleniyor...");
}

TEST_F(DisplayComponents, TheMaskCutsThroughItsTexturesOnceWhenNotAnimated) {
    platform::testing::RecordingRenderer rec;
    h.setRenderer(&rec);
    auto masked = std::make_shared<PixelMaskDisplayObject>(-1, false);
    auto picture = std::make_shared<platform::display::Quad>(45, 45, platform::display::Color::rgb(0xFF0000));
    masked->addChild(picture);
    h.stage().addChild(masked);
    // Counts draws into an offscreen target with the given blend mode. The recording covers the
    // latest frame only, which is why the expectations below can read 0 or 1 after each advance
    // instead of a growing total.
    auto targetDraws = [&](BlendMode mode) {
        return std::count_if(rec.draws().begin(), rec.draws().end(),
                             [&](const auto& d) { return d.target != nullptr && d.mode == mode; });
    };
    auto anyTargetDraw = [&] {
        return std::any_of(rec.draws().begin(), rec.draws().end(), [](const auto& d) { return d.target != nullptr; });
    };

    h.advanceFrames(1);
    EXPECT_FALSE(anyTargetDraw()) << "without a mask it is a plain container";

    auto circle = UIUtils::createImage("mask_circle_90", 0, 0);
    circle->setWidth(45);
    circle->setHeight(45);
    ASSERT_TRUE(masked->setMask(circle));
    h.advanceFrames(1);
    EXPECT_EQ(targetDraws(BlendMode::Mask), 1);
    EXPECT_EQ(targetDraws(BlendMode::MaskInverted), 0);
    h.advanceFrames(1);
    EXPECT_FALSE(anyTargetDraw()) << "drawn once, then only its picture";
    EXPECT_FALSE(rec.draws().empty());

    // Changing the inversion makes the cached result stale, so one new pass is expected even
    // though the mask is not animated.
    masked->setInverted(true);
    h.advanceFrames(1);
    EXPECT_EQ(targetDraws(BlendMode::MaskInverted), 1);

    masked->setIsAnimated(true);
    h.advanceFrames(1);
    // One pass in this frame could still come from the switch to animated; the same count in the
    // next frame shows that the pass repeats.
    EXPECT_EQ(targetDraws(BlendMode::MaskInverted), 1);
    h.advanceFrames(1);
    EXPECT_EQ(targetDraws(BlendMode::MaskInverted), 1) << "animated: every frame";

    testsupport::LogCapture log;
    EXPECT_FALSE(masked->setMask(std::make_shared<platform::display::Quad>(0, 0)));
    EXPECT_TRUE(log.contains("Mask must have dimensions. Current dimensions are 0x0."));
    EXPECT_TRUE(masked->hasMaskTextures()) << "the earlier mask stays";
    masked->setMask(nullptr);
    EXPECT_FALSE(masked->hasMaskTextures());
    // The renderer is a local, while the harness belongs to the fixture and outlives it, so the
    // pointer is taken back before the test returns.
    h.setRenderer(nullptr);
}

TEST_F(DisplayComponents, TheListLoaderShowsOverItsListAndFadesOut) {
    auto list = std::make_shared<platform::display::Sprite>();
    list->setPosition(30, 40);
    auto unbound = std::make_shared<ListLoader>(200, 150);
    h.stage().addChild(unbound);
    EXPECT_EQ(unbound->numChildren(), 0) << "without a list it shows nothing";

    auto loader = std::make_shared<ListLoader>(200, 150);
    // Binding gives the loader the list's position, 30 and 40, even though the list itself is not
    // on the stage.
    loader->setBindTo(list);
    h.stage().addChild(loader);
    EXPECT_EQ(loader->x, 30);
    EXPECT_EQ(loader->y, 40);
    EXPECT_TRUE(h.shown(h.find("listLoaderLabel")));
    EXPECT_TRUE(loader->animation()->isPlaying());
    int called = 0;
    // The values in the second argument are handed to the callback when the fade ends. The fade
    // takes about a second: alpha is near 0.5 after 0.5 s, and by 1.1 s the callback has stored 7.
    loader->hide([&](const std::vector<std::any>& p) { called = std::any_cast<int>(p.at(0)); }, {7});
    h.advance(0.5);
    EXPECT_NEAR(loader->alpha, 0.5f, 0.05f);
    h.advance(0.6);
    EXPECT_EQ(called, 7);
    loader->show();
    EXPECT_EQ(loader->alpha, 1.f);
    loader->removeFromParent();
    EXPECT_FALSE(loader->animation()->isPlaying());
}

TEST_F(DisplayComponents, TheLoadingOverlayFadesInClosesAfterItsDelayAndRunsItsHandler) {
    auto& vm = ViewManager::instance();
    std::vector<std::any> got;
    double closedAt = -1, fadeOutSeenAt = -1;
    LoaderParams p("Odalar Yükleniyor");
    p.autoCloseDelay = 2;
    p.autoCloseHandler = [&](const std::vector<std::any>& args) { got = args; };
    // Wrapped as std::string because any_cast needs the exact stored type; a bare literal would be
    // held as const char* and the cast below would throw.
    p.autoCloseParams = {std::string("oda")};
    vm.openView(ViewKeys::LOADER, p);
    auto& view = *std::static_pointer_cast<VLoader>(vm.getView(ViewKeys::LOADER));
    h.advanceFrames(1);
    EXPECT_EQ(view.message(), "Odalar Yükleniyor");
    double t = 1.0 / 60;
    // Single-frame steps time both events to well within the 0.05 s tolerance. The 4 s bound ends
    // the loop if the view never closes, leaving closedAt at -1 so that the check fails.
    for (; t < 4 && closedAt < 0; t += 1.0 / 60) {
        h.advanceFrames(1);
        // This relies on the fade-in leaving the view's own alpha at 1; otherwise the first frames
        // would be taken for the fade-out.
        if (fadeOutSeenAt < 0 && view.alpha < 1) fadeOutSeenAt = t;
        if (!vm.isOpen(ViewKeys::LOADER)) closedAt = t;
    }
    // The 2 s delay and a 0.5 s pause give 2.5, and the 0.3 s fade-out brings the close to 2.8.
    EXPECT_NEAR(fadeOutSeenAt, 2.5, 0.05);
    EXPECT_NEAR(closedAt, 2.8, 0.05);
    ASSERT_EQ(got.size(), 1u);
    h.advanceFrames(2);
    EXPECT_EQ(std::any_cast<std::string>(got[0]), "oda");
    EXPECT_EQ(view.alpha, 1.f) << "ready for the next opening";
}

TEST_F(DisplayComponents, AHideDuringTheFadeInWaitsForItAndClosingByKeyStillRunsTheHandler) {
    auto& vm = ViewManager::instance();
    vm.openView(ViewKeys::LOADER, LoaderParams("Oyunlar yükleniyor..."));
    auto& view = *std::static_pointer_cast<VLoader>(vm.getView(ViewKeys::LOADER));
    h.advance(0.2);
    view.hide();
    // Hiding at 0.2 s doesn't cut the fade-in short: the whole run is 0.8 + 0.5 + 0.3 = 1.6 s.
    // This step reaches 1.55 s, still open, and the next reaches 1.65 s, closed.
    h.advance(1.35);
    EXPECT_TRUE(vm.isOpen(ViewKeys::LOADER));
    h.advance(0.1);
    EXPECT_FALSE(vm.isOpen(ViewKeys::LOADER)) << "0.8 s in, 0.5 s pause, 0.3 s out";

    int handled = 0;
    LoaderParams p("x");
    p.autoCloseHandler = [&](const std::vector<std::any>&) { ++handled; };
    vm.openView(ViewKeys::LOADER, p);
    h.advanceFrames(2);
    // Closes through the manager instead of hide(), with the fade-in still running. The handler
    // must run exactly once on this path too, and two more frames pass before the count is read.
    vm.closeView(ViewKeys::LOADER);
    h.advanceFrames(2);
    EXPECT_EQ(handled, 1);
}

}  // namespace
}  // namespace okey
