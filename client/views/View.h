#pragma once
// TODO(moved): the screens' base lives in ui/View.h; this path stays until its last includers move.
#include "ui/View.h"
