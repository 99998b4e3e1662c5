#include "engine/ui/OpacityGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

float OpacityGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    for (const GameObject* g = &object; g; g = g->ParentObject())
        for (auto* group : g->GetComponents<OpacityGroup>()) a *= Mathf::Clamp01(group->alpha);
    return a;
}

bool OpacityGroup::InteractableAt(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->ParentObject())
        for (auto* group : g->GetComponents<OpacityGroup>())
            if (!group->interactable) return false;
    return true;
}

bool OpacityGroup::BlocksRaycastsAt(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->ParentObject())
        for (auto* group : g->GetComponents<OpacityGroup>())
            if (!group->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
