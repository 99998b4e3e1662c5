/*
 * Rejects pairs with a sensor, then looks up both colliders' layers in the matrix; each fixture's
 * user data must point to its ColliderRecord, as FixtureBuilder sets it.
 */
#include "engine/physics/detail/LayerContactFilter.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/LayerCollisionMatrix.h"

namespace engine::detail {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    auto* ra = reinterpret_cast<const ColliderRecord*>(a->GetUserData().pointer);
    auto* rb = reinterpret_cast<const ColliderRecord*>(b->GetUserData().pointer);
    return LayerCollisionMatrix::Collides(ra->layer, rb->layer);
}

}  // namespace engine::detail
