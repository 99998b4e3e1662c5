#pragma once
// Copies an object tree through the type registry: the same names, flags, placement, components
// and serialized fields, with references into the tree remapped onto the copy. The copy makes no
// creation calls until its ActivateCreated.
#include "engine/data/FieldCodec.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

struct CloneResult {
    GameObject* root = nullptr;
    CopyContext map;  // every original object and component -> its copy
};

class ObjectCloner {
public:
    // Under parent (keeping the original's local placement), else at the top of scene. Throws
    // std::invalid_argument, before making anything, when a component's type is not registered.
    static CloneResult CloneDeferred(const GameObject& original, Transform* parent, Scene* scene);
};

}  // namespace engine
