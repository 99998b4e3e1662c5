#pragma once
// Conversions between engine values and Box2D's (1 engine unit = 1 metre).
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine::detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine::detail
