#pragma once
// What every screen asks of the running app: design units in stage units, the visible screen, the
// frame clock and the assets. One place, so that every view reaches the loop the same way.
#include <memory>

#include "platform/display/Geometry.h"

namespace platform::assets {
class AssetManager;
}
namespace platform::display {
class Juggler;
}

namespace okey {

// A design length (laid out on 960 x 640) in stage units of this scale factor.
float du(double designUnits);
// The visible screen in stage units; the stage itself where no app runs (tests of a lone view).
platform::display::Rect screen();
// The stage's width in stage units (the design stage where no app runs).
float stageWidth();
// The frame clock of the running app, or nullptr without one.
platform::display::Juggler* juggler();

// The one asset manager of the run; the root fills it as it starts and names it Root::assets.
// Kept here so that the kit below the screens reaches it without the root. Null before the start.
inline std::shared_ptr<platform::assets::AssetManager> appAssets;

}  // namespace okey
