#pragma once
#include "views/View.h"

namespace okey {

// The welcome popup of a new player; it shows nothing of its own yet.
class VWelcome : public View {};

}  // namespace okey
