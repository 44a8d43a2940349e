#pragma once
#include "views/View.h"

namespace okey {

// A developer's test page; no flow opens it.
class SampleUI : public View {};

}  // namespace okey
