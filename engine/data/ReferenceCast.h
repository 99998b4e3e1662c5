#pragma once
// Turns whatever a reference names (an object or one of its components) into the type a field or
// parameter asks for: an object stands for its first component of that type, a component for its
// object.
#include <type_traits>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* AdaptReference(Object* target) {
    if (!target) return nullptr;
    if (auto* exact = dynamic_cast<T*>(target)) return exact;
    if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(target)) return &c->GetGameObject();
    } else if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* g = dynamic_cast<GameObject*>(target)) return g->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace engine
