#pragma once
// Where a collider's shape sits in the frame of the body it is on. A body frame has the body
// object's world position and z angle but no scale, so scales down to it go into the shape.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::detail {

class BodyFrame {
public:
    struct Pose {
        Vector2 position;
        float angle;  // radians
    };

    // colliderObject is frameObject or one of its descendants.
    BodyFrame(const GameObject& colliderObject, const GameObject& frameObject);

    Vector2 Point(Vector2 colliderLocal) const;
    // Radii scale with the larger axis.
    float RadiusScale() const;
    // Every value the mapping depends on; equal keys give equal geometry.
    void AppendKey(std::vector<float>& key) const;

    static Pose WorldPose(const Transform& transform);

private:
    std::vector<const Transform*> chain_;  // from the collider's object up to the frame object, exclusive
    Vector3 frameScale_;
};

}  // namespace engine::detail
