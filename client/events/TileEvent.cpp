#include "events/TileEvent.h"
