/// Everything a layout needs, in one include. `docs/screens.md` shows how it is used.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "framework/theme/buttons.h"
#include "framework/theme/frames.h"
#include "framework/theme/palette.h"
#include "framework/theme/pieces.h"
