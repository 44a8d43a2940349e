/*
 * Drags a slider's thumb to chosen values and checks which value the slider takes. The fixture
 * fixes the sizes so that a value can be turned into a finger position, and each table row gives a
 * range, a step, a start and one or two drags. The tests after the table show the other side: a
 * value set by code is clamped but not snapped, and a press without a move changes nothing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/testing/Harness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Theme.h"

namespace core = platform::core;
namespace display = platform::display;
namespace ui = platform::ui;
namespace kt = platform::testing;

namespace {

struct Drag {
    double to;        // the raw value under the finger
    double expected;  // the value the slider takes
};
// One row of the table. Both optional fields may be empty: without a next step the old one stays
// in force, and without a second drag the case ends after the first.
struct SnapCase {
    const char* what;
    double min, max, step, start;
    Drag first;
    std::optional<double> nextStep;  // the step is rewritten between the two drags
    std::optional<Drag> second;
};

class SliderDrag : public ::testing::TestWithParam<SnapCase> {
protected:
    void SetUp() override {
        ui::Theme::uninstallAll();
        slider = std::make_shared<ui::Slider>();
        slider->thumb().setSize(20, 20);
        slider->setSize(220, 20);  // the thumb travels 200 units
        slider->setPosition(40, 100);
        h.stage().addChild(slider);
    }
    // Drags the thumb so that the finger stands over `raw`.
    void dragTo(double raw) {
        // The thumb is grabbed at its centre, so the finger and the centre stay together during
        // the drag.
        const auto grab = kt::Harness::centreOf(slider->thumb());
        // Needs a maximum above the minimum. The ratio may leave 0 to 1 on purpose: 130 in a range
        // of 0 to 100 gives 1.3, a finger past the end.
        const double ratio = (raw - slider->minimum()) / (slider->maximum() - slider->minimum());
        // 40 is the slider's own x and 10 is half the thumb. A raw 44 in 0 to 100 gives 40 + 88 +
        // 10 = 138.
        const float x = 40 + float(ratio * 200) + 10;
        h.press(grab);
        h.move({(grab.x + x) / 2, grab.y});
        h.move({x, grab.y});
        h.release({x, grab.y});
    }
    kt::Harness h;
    std::shared_ptr<ui::Slider> slider;
};

TEST_P(SliderDrag, SnapsToTheStepInForce) {
    const auto& c = GetParam();
    // The range comes before the start value, which would otherwise be clamped to the old range.
    slider->setRange(c.min, c.max);
    slider->setStep(c.step);
    slider->setValue(c.start);
    dragTo(c.first.to);
    // Finger positions are floats, so the result may be off by a millionth of the range.
    EXPECT_NEAR(slider->value(), c.first.expected, (c.max - c.min) * 1e-6) << c.what;
    // The next drag must use the new step. From 50,000 in steps of 500,000 the grid is 50,000,
    // 550,000, 1,050,000 and 1,550,000, so 1,200,000 snaps to 1,050,000.
    if (c.nextStep) slider->setStep(*c.nextStep);
    if (c.second) {
        dragTo(c.second->to);
        EXPECT_NEAR(slider->value(), c.second->expected, (c.max - c.min) * 1e-6) << c.what << " (second drag)";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderDrag,
    ::testing::Values(
        SnapCase{"down to the nearer step", 0, 100, 10, 0, {44, 40}, std::nullopt, std::nullopt},
        SnapCase{"up to the nearer step", 0, 100, 10, 0, {46, 50}, std::nullopt, std::nullopt},
        SnapCase{"no steps", 0, 100, 0, 0, {37.5, 37.5}, std::nullopt, std::nullopt},
        SnapCase{"past the end stays at the maximum", 0, 100, 10, 50, {130, 100}, std::nullopt, std::nullopt},
        SnapCase{"before the start stays at the minimum", 0, 100, 10, 50, {-20, 0}, std::nullopt, std::nullopt},
        SnapCase{"maximum off the grid is reachable", 0, 95, 10, 0, {93.5, 95}, std::nullopt, std::nullopt},
        SnapCase{"below the off-grid maximum snaps to the grid", 0, 95, 10, 0, {91, 90}, std::nullopt, std::nullopt},
        SnapCase{"steps count from the minimum",
                 50'000,
                 2'000'000,
                 50'000,
                 200'000,
                 {1'234'567, 1'250'000},
                 std::nullopt,
                 std::nullopt},
        SnapCase{"a larger step past a threshold",
                 50'000,
                 2'000'000,
                 50'000,
                 50'000,
                 {1'010'000, 1'000'000},
                 500'000,
                 Drag{1'200'000, 1'050'000}},
        SnapCase{"the maximum stays reachable with the larger step",
                 50'000,
                 2'000'000,
                 50'000,
                 50'000,
                 {1'010'000, 1'000'000},
                 500'000,
                 Drag{1'900'000, 2'000'000}},
        SnapCase{"back to a small step", 0, 1000, 250, 0, {700, 750}, 10, Drag{333, 330}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Slider, ValueSetByCodeIsClampedNotSnapped) {
    ui::Slider s;
    s.setRange(50'000, 2'000'000);
    s.setStep(50'000);
    int changes = 0;
    auto c = s.changed.connect([&] { ++changes; });
    s.setValue(123'456);  // a tenth of a balance, off the grid
    EXPECT_EQ(s.value(), 123'456);
    s.setValue(10);
    EXPECT_EQ(s.value(), 50'000);
    s.setValue(9e9);
    EXPECT_EQ(s.value(), 2'000'000);
    // Each of the three values differed from the one before, clamped or not, so each raised one
    // change.
    EXPECT_EQ(changes, 3);
    s.setRange(0, 1'000'000);  // a narrower range clamps the value it holds
    EXPECT_EQ(s.value(), 1'000'000);
}

TEST(Slider, PressingTheThumbWithoutMovingKeepsAnOffGridValue) {
    kt::Harness h;
    auto s = std::make_shared<ui::Slider>();
    s->thumb().setSize(20, 20);
    s->setSize(220, 20);
    h.stage().addChild(s);
    s->setRange(0, 100);
    s->setStep(10);
    // Off the grid of tens on purpose: a press that snapped would turn 33 into 30.
    s->setValue(33);
    ASSERT_TRUE(h.tap(s->thumb()));
    EXPECT_EQ(s->value(), 33);
}

}  // namespace
