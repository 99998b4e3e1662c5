#pragma once
// The Rigidbody2D on an object, as GetComponent<Rigidbody2D>() finds it: the class is final, so an
// exact type test gives the same answer as a cast, without walking the class hierarchy.
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::detail {

static_assert(std::is_final_v<Rigidbody2D>);

inline Rigidbody2D* BodyOn(const GameObject& g) {
    for (const auto& c : g.Components()) {
        if (!c) continue;
        Component& component = *c;
        if (typeid(component) == typeid(Rigidbody2D)) return static_cast<Rigidbody2D*>(&component);
    }
    return nullptr;
}

}  // namespace engine::detail
