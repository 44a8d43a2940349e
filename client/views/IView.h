#pragma once
// TODO(moved): the view manager's screen interface lives in ui/IView.h; this path stays until its last includers move.
#include "ui/IView.h"
