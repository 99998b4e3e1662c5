#pragma once
// A shared opacity for everything under an object: its alpha multiplies the alpha of every
// element below (nested groups multiply), `blocksRaycasts` false lets touches pass through the
// whole subtree, and `interactable` false turns off every control below.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class OpacityGroup final : public Component {
public:
    OpacityGroup() { ++generation_; }
    ~OpacityGroup() override { ++generation_; }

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
    // The groups on an object and its ancestors, nearest first (replaces `out`'s contents).
    static void CollectAt(const GameObject& object, std::vector<const OpacityGroup*>& out);
    // Changes whenever a group is made or deleted, so a list of groups above an object can be kept.
    static std::uint64_t Generation() { return generation_; }

private:
    static inline std::uint64_t generation_ = 0;
};

}  // namespace engine
