/*
 * Turns the held tile over and plays a three-part swirl by it. show sets the starting state, then
 * each phase goes through run, whose completion callback starts the next one, all on a single
 * shared tween.
 */
#include "game/TileRotater.h"

#include <numbers>

#include "constants/AppConstants.h"
#include "game/GameTextures.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace okey {

namespace {

float scale() { return AppConstants::SCALE_FACTOR > 0 ? static_cast<float>(AppConstants::SCALE_FACTOR) : 1.f; }

}  // namespace

TileRotater::TileRotater() {
    visible = false;
    touchable = false;
}

void TileRotater::run(double seconds, const std::function<void(platform::display::Tween&)>& props,
                      std::function<void()> then) {
    // Without a runtime nothing is started and the callback is not called, so the chain stops
    // here.
    auto* runtime = platform::core::Runtime::current();
    if (!runtime) return;
    tween_->reset(ptr(), seconds);
    props(*tween_);
    tween_->onComplete = std::move(then);
    runtime->juggler().add(tween_);
}

void TileRotater::show(const TilePtr& tile) {
    if (!tile) return;
    tile->flip();
    tile_ = tile;
    if (!image_) {
        image_ = std::make_shared<platform::display::Image>(GameTextures::get("tile_rotater"));
        // The pivot puts the picture's middle on this node's origin, so the spin turns in place.
        image_->pivotX = image_->width() / 2;
        image_->pivotY = image_->height() / 2;
        addChild(image_);
    }
    auto* runtime = platform::core::Runtime::current();
    // A swirl still playing is stopped first: its tween is about to be reused, and its old chain
    // must not go on.
    if (tween_ && runtime) runtime->juggler().remove(*tween_);
    if (!tween_) tween_ = std::make_shared<platform::display::Tween>(ptr(), RISE_TIME);
    alpha = 0;
    visible = true;
    rotation = 0;
    const auto* stage = tile->stage();
    const float left = stage ? stage->screenLeft() : 0, top = stage ? stage->screenTop() : 0;
    x = left + tile->x + DESIGN_OFFSET_X / scale();
    y = top + tile->y + DESIGN_OFFSET_Y / scale();
    // At scale 2 the rise is 60 / 2 = 30 units: a swirl placed at y 200 climbs to 170 and later
    // sinks back to 200.
    const float rise = DESIGN_RISE / scale();
    run(
        RISE_TIME, [&](auto& t) { t.animate(platform::display::TweenProperty::Y, y - rise).fadeTo(1); },
        [this, rise] {
            rotation = 0;
            run(
                SPIN_TIME, [](auto& t) { t.rotateTo(4 * std::numbers::pi_v<float>); },
                [this, rise] {
                    run(
                        SINK_TIME, [&](auto& t) { t.animate(platform::display::TweenProperty::Y, y + rise).fadeTo(0); },
                        [this] { visible = false; });
                });
        });
}

}  // namespace okey
