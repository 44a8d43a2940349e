/*
 * Shows one tile and moves it. The value can change at any time, but the layers are built only
 * when the tile first reaches the stage, and from then on setId and flip update them directly.
 * Moves end in the same state whether instant or animated: at the target, touchable again, with
 * the callback run last. Touches are passed on to TileGesture.
 */
#include "game/Tile.h"

#include <cmath>
#include <limits>

#include "constants/AppConstants.h"
#include "game/GameTextures.h"
#include "game/GameVars.h"
#include "game/TileGesture.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"

namespace okey {

namespace display = platform::display;

Tile::Tile(int id) : value_(TileValue::of(id)) {
    on(display::events::AddedToStage, [this](platform::core::DispatchEvent&) {
        ensureLayers();
        if (drawnId_ != value_.id) redraw();
    });
    on(display::events::RemovedFromStage, [this](platform::core::DispatchEvent&) { TileGesture::onRemoved(*this); });
    on<display::TouchEvent>(display::events::Touch, [this](display::TouchEvent& e) { TileGesture::onTouch(*this, e); });
}

Tile::~Tile() {
    // A tile dropped mid-move must not leave its tween running on the frame clock.
    if (auto* runtime = platform::core::Runtime::current(); runtime && moveTween_)
        runtime->juggler().remove(*moveTween_);
}

bool Tile::isOkey() const { return GameVars::isOkey(value_.id); }

void Tile::setId(int id) {
    if (id == value_.id) return;
    value_ = TileValue::of(id);
    if (!body_) return;  // drawn when first shown
    // Recording the id as drawn matters: otherwise adding the tile to the stage again would call
    // redraw, which shows the back for a negative id.
    if (id < 0) {
        // Unknown again on a shown tile: the bare body, neither face nor back.
        drawnId_ = id;
        plain_->visible = numberText_->visible = fakeMark_->visible = false;
        return;
    }
    redraw();
}

// Drops the fraction, so -3.7 gives 3. NaN and infinities give 0, and values too large for an int
// are capped at its maximum in both directions, which also avoids negating the lowest int.
int Tile::abs(double v) {
    if (!std::isfinite(v)) return 0;
    const double cut = std::trunc(v);
    if (cut >= std::numeric_limits<int>::max() || cut <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    const int i = static_cast<int>(cut);
    return i < 0 ? -i : i;
}

void Tile::ensureLayers() {
    if (body_) return;
    // Sizes are divided by the scale factor, so a height of 80 becomes 40 at factor 2. A factor of
    // zero or less counts as 1.
    const float scale = AppConstants::SCALE_FACTOR > 0 ? static_cast<float>(AppConstants::SCALE_FACTOR) : 1.f;
    body_ = std::make_shared<display::Image>(GameTextures::get(GameTextures::TILE_BG_WITH_BEVEL));
    plain_ = std::make_shared<display::Image>(GameTextures::get(GameTextures::TILE_BG));
    numberText_ = std::make_shared<display::TextField>(plain_->width(), 80 / scale, "", "latotile", 50 / scale,
                                                       display::Color::rgb(0), true);
    numberText_->touchable = false;
    fakeMark_ = std::make_shared<display::Image>(GameTextures::get(GameTextures::TILE_FAKE_OKEY));
    fakeMark_->setPosition(16 / scale, 8 / scale);
    fakeMark_->touchable = false;
    body_->name = "tileBody";
    plain_->name = "tilePlain";
    numberText_->name = "tileNumber";
    fakeMark_->name = "tileFakeOkey";
    addChild(body_);
    addChild(plain_);
    addChild(numberText_);
    addChild(fakeMark_);
    drawnId_ = -2;
    redraw();
}

void Tile::redraw() {
    if (!body_) return;
    drawnId_ = value_.id;
    const int id = value_.id;
    if (id < 0) {
        // A tile whose identity is not known yet shows its back.
        plain_->visible = true;
        numberText_->visible = false;
        fakeMark_->visible = false;
        return;
    }
    const bool fake = TileValue::isFakeOkey(id);
    numberText_->setText(fake ? std::string() : std::to_string(value_.number));
    numberText_->setColor(display::Color::rgb(value_.color));
    fakeMark_->visible = fake;
    // The number shows only on an unflipped tile that is not a fake okey. flip applies the same
    // rule, so the two must change together.
    numberText_->visible = !fake && !flipped_;
    plain_->visible = flipped_;
}

void Tile::instaMove(display::Point p, const std::function<void()>& done) {
    setPosition(p.x, p.y);
    touchable = true;
    if (done) done();
}

// Without a runtime there is no juggler to drive a tween, so the tile jumps and done runs before
// this returns. Otherwise touch stays off until the tween completes. ptr() must yield a shared
// pointer to this tile, so the tile has to be owned by one.
void Tile::moveWithAnim(display::Point p, std::function<void()> done) {
    auto* runtime = platform::core::Runtime::current();
    if (!runtime) {
        instaMove(p, done);
        return;
    }
    auto& juggler = runtime->juggler();
    juggler.removeTweens(*this);
    touchable = false;
    auto self = std::static_pointer_cast<Tile>(ptr());
    if (!moveTween_) moveTween_ = std::make_shared<display::Tween>(self, MOVE_ANIM);
    else moveTween_->reset(self, MOVE_ANIM);
    moveTween_->moveTo(p.x, p.y);
    // The tile owns the tween and the tween owns this callback, so a strong pointer here would
    // close a cycle and keep the tile alive. If the tile is gone, done is not called. Touch is
    // restored first, so done may turn it off again.
    moveTween_->onComplete = [tile = std::weak_ptr<Tile>(self), done = std::move(done)] {
        auto t = tile.lock();
        if (!t) return;
        t->touchable = true;
        if (done) done();
    };
    juggler.add(moveTween_);
}

void Tile::flip() {
    flipped_ = !flipped_;
    // The state flips even when nothing can be drawn yet; redraw applies it once the layers exist
    // and the id is known.
    if (!body_ || value_.id < 0) return;
    plain_->visible = flipped_;
    numberText_->visible = !flipped_ && !TileValue::isFakeOkey(value_.id);
}

void Tile::removeFlip() {
    if (flipped_) flip();
}

std::string Tile::toString() const {
    return "id: " + std::to_string(value_.id) + " num: " + std::to_string(value_.number) +
           " row: " + std::to_string(rowId) + " col: " + std::to_string(colId);
}

}  // namespace okey
