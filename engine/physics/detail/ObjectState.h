#pragma once
// Whether a component is on its way out: destroyed itself, or on an object (or under one) that is.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::detail {

inline bool IsBeingDestroyed(const Component& component) {
    if (component.IsDestroyPending()) return true;
    for (const GameObject* g = &component.GetGameObject(); g; g = g->ParentObject())
        if (g->IsDestroyPending()) return true;
    return false;
}

}  // namespace engine::detail
