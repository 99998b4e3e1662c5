#pragma once
// A hidden object carried by a prop or a character: it waits inactive under its carrier until the
// carrier releases it, then belongs to no parent and acts on its own.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterPropTypes(engine::TypeRegistry& registry);
}

class DropItem {
public:
    // Detaches the hidden object, keeping its world position, and activates it. A record that names
    // no object does nothing.
    void DropItemActive();

    engine::GameObject* Item() const { return dropItem.Get(); }

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::GameObject> dropItem;
};
