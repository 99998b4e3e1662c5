#pragma once
// The top object of a component's hierarchy: the whole popup copy.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vantrix {

inline engine::GameObject& PopupRoot(const engine::Component& component) {
    engine::Transform* t = &component.GetTransform();
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject();
}

}  // namespace Vantrix
