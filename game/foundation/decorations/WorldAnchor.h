#pragma once
// Keeps an interface element over a point of the world: each late frame its pivot moves to where
// the main camera shows `target` (plus `offset`). Interface texts have no world-space form, so a
// sign in the world carries its labels this way. The element's anchors sit at the canvas's
// bottom-left corner. Interface elements draw over the whole world, so while any object of
// `coveredBy` is active (a cut scene drawn in front of the sign) the element's group hides it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"

class WorldAnchor final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset{0, 0, 0};
    std::vector<engine::Ref<engine::GameObject>> coveredBy;

protected:
    void LateUpdate() override;
};
