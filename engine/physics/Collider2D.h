#pragma once
// Base of the 2D colliders. A collider moves with the nearest Rigidbody2D on its object or up
// its parent chain; without one it is static. Its layer is its object's layer.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

namespace detail {
struct ColliderRecord;
}
class PhysicsWorld2D;
class Rigidbody2D;

// One convex part of a collider's shape, in the collider's local space (offset included).
struct ColliderPiece {
    bool circle = false;
    Vector2 center{};             // circle
    float radius = 0;             // circle
    std::vector<Vector2> points;  // convex polygon, 3 to 8 points
};

class Collider2D : public Behaviour {
public:
    // Designer values, read when the collider is built.
    Vector2 offset{};
    bool isTrigger = false;  // a trigger reports contacts and blocks nothing
    // Against sliding along another collider; a body nobody drives comes to rest on the ground.
    float friction = 0.4f;

    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    // The body this collider moves with; null when it is static.
    Rigidbody2D* AttachedRigidbody() const;

    // The convex parts of the shape; empty when the shape is degenerate.
    virtual std::vector<ColliderPiece> Pieces() const = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld2D;
    PhysicsWorld2D* world_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
