#pragma once
// A shared opacity for everything under an object: its alpha multiplies the alpha of every
// element below (nested groups multiply), `blocksRaycasts` false lets touches pass through the
// whole subtree, and `interactable` false turns off every control below.
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class OpacityGroup final : public Component {
public:
    float alpha = 1;  // clamped to 0..1 where it is used
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // What the groups on an object and its ancestors add up to.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine
