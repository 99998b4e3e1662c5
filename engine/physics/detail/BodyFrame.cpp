/*
 * Maps a collider's local points into its body's frame: the constructor gathers the transforms
 * between the two objects, and the mapping methods walk that chain and finish with the frame
 * object's world scale. The chain holds plain pointers, so a frame must not outlive those objects.
 */
#include "engine/physics/detail/BodyFrame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {

BodyFrame::BodyFrame(const GameObject& colliderObject, const GameObject& frameObject)
    : frameScale_(frameObject.GetTransform().LossyScale()) {
    for (const GameObject* g = &colliderObject; g && g != &frameObject; g = g->ParentObject())
        chain_.push_back(&g->GetTransform());
}

Vector2 BodyFrame::Point(Vector2 colliderLocal) const {
    // Local values only: a moving body gives bit-identical geometry step after step.
    Vector3 p(colliderLocal);
    // Innermost link first: with child scale 2, child x position 3 and frame scale 0.5, x = 1
    // becomes 1 * 2 + 3 = 5, then 2.5.
    for (const Transform* t : chain_) p = t->LocalRotation() * Vector3::Scale(p, t->LocalScale()) + t->LocalPosition();
    p = Vector3::Scale(p, frameScale_);
    return {p.x, p.y};
}

float BodyFrame::RadiusScale() const {
    Vector3 s = frameScale_;
    for (const Transform* t : chain_) s = Vector3::Scale(s, t->LocalScale());
    // The absolute value keeps a mirrored scale such as -2 from giving a negative radius.
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// The frame object's own position and rotation stay out, so moving the body alone does not alter
// the key.
void BodyFrame::AppendKey(std::vector<float>& key) const {
    for (const Transform* t : chain_) {
        Vector3 p = t->LocalPosition(), s = t->LocalScale();
        Quaternion q = t->LocalRotation();
        key.insert(key.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z});
    }
    key.insert(key.end(), {frameScale_.x, frameScale_.y, frameScale_.z});
}

BodyFrame::Pose BodyFrame::WorldPose(const Transform& transform) {
    Vector3 p = transform.Position();
    Vector3 right = transform.Rotation() * Vector3::Right();
    return {{p.x, p.y}, std::atan2(right.y, right.x)};
}

}  // namespace engine::detail
