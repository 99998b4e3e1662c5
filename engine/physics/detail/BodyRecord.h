#pragma once
// The simulation side of one Rigidbody2D.
#include <cstdint>

#include <box2d/b2_math.h>

class b2Body;

namespace engine {
class Rigidbody2D;
}

namespace engine::detail {

struct BodyRecord {
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;
    std::uint64_t syncedVersion = 0;  // transform version after the last exchange with the body
    b2Vec2 lastPosition{0, 0};        // the pose last read from or written to the transform
    float lastAngle = 0;
    // Bumped when Box2D may rebuild the body's broad-phase boxes without moving it (enabling,
    // a type change).
    std::uint64_t proxyVersion = 0;

    // Box2D derives mass from the fixtures; the component's `mass` wins, the shapes keep the
    // centre and the spread of the inertia.
    void ApplyMass() const;
    void RememberPose();
};

}  // namespace engine::detail
