#include "game/characters/movement/GroundShadow.h"

#include <cmath>

#include "engine/core/Transform.h"

void GroundShadow::LateUpdate() {
    engine::Transform& shadow = GetTransform();
    // Laid out from the placements above it and its own: when the last pass changed nothing and
    // none of them has changed since, this one would change nothing either.
    if (settled_ && shadow.Version() == settledVersion_) return;
    const std::uint64_t before = shadow.Version();
    LayOut(shadow);
    settledVersion_ = shadow.Version();
    settled_ = settledVersion_ == before;
}

void GroundShadow::LayOut(engine::Transform& shadow) {
    engine::Transform* rig = shadow.Parent();
    engine::Transform* figure = rig ? rig->Parent() : nullptr;
    if (!figure) return;
    const float tilt = rig->LocalEulerAngles().z * 3.14159265f / 180.0f;
    const engine::Vector3 middle = rig->TransformPoint({0, bodyMiddle, 0});
    const engine::Vector3 feet = figure->Position();
    shadow.SetPosition({middle.x, feet.y + lift, shadow.Position().z});
    shadow.SetRotation(engine::Quaternion::Euler({0, 0, 0}));
    const engine::Vector3 scale = shadow.LocalScale();
    const float length = 1.0f + lyingStretch * std::abs(std::sin(tilt));
    if (std::abs(std::abs(scale.x) - length) > 1e-4f) shadow.SetLocalScale({length, scale.y, scale.z});
}
