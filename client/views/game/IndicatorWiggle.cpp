/*
 * Swings one reused tile copy in the holder with a reversing tween, and empties the holder after
 * the last turn. play() clears first, so a repeated call starts over.
 */
#include "views/game/IndicatorWiggle.h"

#include <algorithm>
#include <numbers>

#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "utils/ScreenUtils.h"

namespace okey {

namespace display = platform::display;

namespace {
constexpr float ANGLE = static_cast<float>(15 * std::numbers::pi / 180);
}

IndicatorWiggle::~IndicatorWiggle() {
    if (auto* clock = juggler(); clock && tween_) clock->remove(*tween_);
}

void IndicatorWiggle::play(const Tile& indicator) {
    clear();
    if (!copy_) copy_ = std::make_shared<Tile>(indicator.id());
    else copy_->setId(indicator.id());
    copy_->name = "gostergeWiggle";
    copy_->touchable = false;
    // Turning about its centre: the holder stands at the place's centre.
    copy_->pivotX = indicator.width() / 2 / std::max(indicator.scaleX, 0.01f);
    // The pivot is in unscaled units: a tile 40 high at scale 0.5 gets 20 / 0.5 = 40. The lower
    // bound prevents division by zero.
    copy_->pivotY = indicator.height() / 2 / std::max(indicator.scaleY, 0.01f);
    holder_->addChild(copy_);
    auto* clock = juggler();
    if (!clock) return;
    clock->removeTweens(*copy_);
    // Starting at one extreme makes each pass sweep the full 30 degrees.
    copy_->rotation = -ANGLE;
    if (!tween_) tween_ = std::make_shared<display::Tween>(copy_, TIME);
    else tween_->reset(copy_, TIME);
    tween_->rotateTo(ANGLE);
    tween_->reverse = true;
    tween_->repeatCount = REPEATS;
    tween_->onComplete = [this] { clear(); };
    clock->add(tween_);
}

}  // namespace okey
