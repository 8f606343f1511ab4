// Box2D, with conversions from and to the engine's types. For the physics sources only.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline b2AABB ToBox2d(const Rect& rect) { return {ToBox2d(rect.min), ToBox2d(rect.max)}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
