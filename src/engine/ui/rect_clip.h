/// Cuts everything below its node, pictures and taps alike, to the node's rectangle.
#pragma once

#include "engine/scene/component.h"

class RectClip : public Component {};
