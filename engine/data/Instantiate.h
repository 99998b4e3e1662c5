#pragma once
// A fresh copy of a prefab (as Resources::Load gives it, or a prefab reference in a field) or of
// an existing object: its serialized fields copied, references inside it pointing into the copy,
// references outside it kept. The copy's creation calls run at once when it is active.
//
// With a parent, the copy keeps the original's local position, rotation and scale under it;
// without one it goes to the top of the active scene at the original's world placement. The
// copy keeps the original's name. Throws std::invalid_argument when a component of the original
// is of a type not registered for copying.
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectCloner.h"

namespace engine {

CloneResult InstantiateTree(const GameObject& original, Transform* parent);

inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return *InstantiateTree(original, parent).root;
}

// Copies the component's whole object and returns the copy's counterpart of the component.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
    CloneResult copy = InstantiateTree(original.GetGameObject(), parent);
    return *dynamic_cast<T*>(copy.map.Map(const_cast<T*>(&original)));
}

}  // namespace engine
