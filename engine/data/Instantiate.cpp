#include "engine/data/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

CloneResult InstantiateTree(const GameObject& original, Transform* parent) {
    Scene* scene = parent ? nullptr : &Engine::Current().Scenes().ActiveScene();
    CloneResult copy = ObjectCloner::CloneDeferred(original, parent, scene);
    if (!parent) {
        const Transform& from = original.GetTransform();
        Transform& to = copy.root->GetTransform();
        to.SetLocalPosition(from.Position());
        to.SetLocalRotation(from.Rotation());
        to.SetLocalScale(from.LossyScale());
    }
    copy.root->ActivateCreated();
    return copy;
}

}  // namespace engine
