#pragma once
// A debug component for scene data: its action shows an interstitial ad.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Behaviour.h"

class Test final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;  // not read
    engine::Ref<engine::Transform> enemy;    // not read
    engine::Vector2 vt2;                     // not read

    // An interstitial with an empty placement; nothing (an error logged) without an ad manager.
    void TestCode();
};
