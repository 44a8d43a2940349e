#pragma once
#include "ui/View.h"

namespace okey {

// The full-screen chip store; no key opens it.
class VBuyChips : public View {};

}  // namespace okey
