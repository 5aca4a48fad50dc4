/// Finds what lies under a finger.
#pragma once

#include "engine/core/geometry.h"

class Node;

/// The node of the frontmost graphic that takes taps at that point of the world, or else of the
/// frontmost `TapArea` there. Null when there is neither.
Node* HitTest(Vec2 point);
