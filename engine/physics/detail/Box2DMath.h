/*
 * Converts vectors and body types at the border with Box2D; vectors are copied component by
 * component, without scaling.
 */
#pragma once
// Conversions between engine values and Box2D's (1 engine unit = 1 metre).
#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    // Dynamic breaks out of the switch to here, as would a value outside the enum.
    return b2_dynamicBody;
}

}  // namespace engine::detail
