/*
 * Forwards static calls, layer pairs to the shared collision matrix and overlap queries to the
 * current engine's world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/detail/LayerCollisionMatrix.h"

namespace engine {

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    detail::LayerCollisionMatrix::SetIgnore(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // The matrix answers whether a pair collides, the opposite of what is asked here.
    return !detail::LayerCollisionMatrix::Collides(layer1, layer2);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return PhysicsWorld2D::Current().OverlapCircleAll(point, radius, layerMask);
}

}  // namespace engine
