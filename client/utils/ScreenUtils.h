#pragma once
// What every screen asks of the running app: design units in stage units, the visible screen and
// the frame clock. One place, so that every view reaches the loop the same way.
#include "platform/display/Geometry.h"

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

}  // namespace okey
