/*
 * Gives a dynamic body the component's mass while its shapes decide how that mass is spread, and
 * stores the pose last exchanged.
 */
#include "engine/physics/detail/BodyRecord.h"

#include <box2d/b2_body.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

void BodyRecord::ApplyMass() const {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Recomputes from the fixtures first; otherwise an earlier override would be read back below.
    body->ResetMassData();
    b2MassData fromShapes;
    body->GetMassData(&fromShapes);
    b2MassData wanted;
    wanted.mass = rigidbody->mass > 0 ? rigidbody->mass : 1.0f;
    wanted.center = fromShapes.center;
    // Inertia grows in proportion to mass: shapes of mass 4 and inertia 2, with a wanted mass of
    // 1, give 0.5.
    wanted.I = fromShapes.mass > 0 ? fromShapes.I * (wanted.mass / fromShapes.mass) : 0.0f;
    body->SetMassData(&wanted);
}

void BodyRecord::RememberPose() {
    lastPosition = body->GetPosition();
    lastAngle = body->GetAngle();
}

}  // namespace engine::detail
