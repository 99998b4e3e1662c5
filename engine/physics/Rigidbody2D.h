#pragma once
// A 2D physics body. Its object's transform and the simulated body stay in step both ways: each
// physics step writes the transform, and a transform moved by code (or a tween) moves the body.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;
namespace detail {
struct BodyRecord;
// Whether Box2D has put the body to rest: no step moves it until something wakes it.
bool IsSleeping(const Rigidbody2D& rigidbody);
}  // namespace detail
class PhysicsWorld2D;

enum class BodyType {
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // moved only by its velocity; pushes dynamic bodies, never pushed
    Static,     // does not move unless its transform is moved
};

enum class ForceMode2D {
    Force,    // continuous: acts over the next step, velocity change = force * step / mass
    Impulse,  // at once: velocity change = impulse / mass
};

class Rigidbody2D final : public Behaviour {
public:
    // Designer values, read when the body is built; change them at run time through the methods.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1.0f;  // the body's mass whatever its colliders' sizes
    float gravityScale = 1.0f;
    bool freezeRotation = false;

    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return bodyType; }
    // Keeps the velocity, except a static body, which stands still.
    void SetBodyType(BodyType type);
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Only a dynamic body responds; the force of Force mode is not kept beyond one step.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool freeze);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    friend bool detail::IsSleeping(const Rigidbody2D& rigidbody);
    PhysicsWorld2D* world_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
    // Held while no simulated body exists yet, and handed to it when it is built.
    Vector2 velocity_{};
    Vector2 pendingForce_{};
    bool gone_ = false;  // destruction call received: colliders look further up
};

}  // namespace engine
