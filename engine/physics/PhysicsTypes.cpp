/*
 * Describes the physics components to the type registry, binding a string to each enumeration
 * value, field and method that data may use. Enumerations come before the components whose fields
 * hold them, and Collider2D before the shapes that name it as their base. The strings are separate
 * from the C++ names, so a member can be renamed here without touching data as long as its string
 * stays.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Fields are bound as plain member pointers, so writing through one runs no setter. A collider
// already in the world needs SetTrigger for a new isTrigger value to reach its fixtures.
void RegisterPhysicsTypes(TypeRegistry& r) {
    r.RegisterEnum<BodyType>("BodyType",
                             {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
    r.RegisterEnum<CapsuleDirection2D>(
        "CapsuleDirection2D", {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});

    // SetBodyType takes an enumeration, which events cannot pass.
    r.RegisterComponent<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation)
        .Method("SetGravityScale", &Rigidbody2D::SetGravityScale)
        .Method("SetFreezeRotation", &Rigidbody2D::SetFreezeRotation);

    // Abstract: only the shapes are made, and they inherit these.
    r.RegisterComponent<Collider2D>("Collider2D")
        .Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("friction", &Collider2D::friction)
        .Method("SetTrigger", &Collider2D::SetTrigger);
    r.RegisterComponent<BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &BoxCollider2D::size);
    r.RegisterComponent<CircleCollider2D>("CircleCollider2D").Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
    r.RegisterComponent<CapsuleCollider2D>("CapsuleCollider2D")
        .Base<Collider2D>()
        .Field("size", &CapsuleCollider2D::size)
        .Field("direction", &CapsuleCollider2D::direction);
    // The points are stored without the offset and may form a concave outline; the split into
    // convex parts happens when the pieces are built.
    r.RegisterComponent<PolygonCollider2D>("PolygonCollider2D").Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
