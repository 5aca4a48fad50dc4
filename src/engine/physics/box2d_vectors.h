/// Box2D, for the source files of this folder, and the way between its vectors and ours.
#pragma once

#include <box2d/box2d.h>

#include "engine/core/geometry.h"

inline b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }
