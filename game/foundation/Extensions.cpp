#include "game/foundation/Extensions.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Lumeno {

void Extensions::PlayAll(engine::ParticleSystem* parentPar) {
    if (parentPar == nullptr) return;
    // Each system is started on its own: asking one to start its children too would start them twice.
    for (engine::ParticleSystem* system : parentPar->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
        system->Play(false);
}

}  // namespace Lumeno

namespace Lumeno {

void Extensions::DeleteChildren(engine::Transform& t) {
    for (int i = 0; i < t.ChildCount(); ++i) engine::Object::Destroy(t.GetChild(i)->GetGameObject());
}

void Extensions::SetLayersRecursively(engine::GameObject& gameObject, int layer, bool isSetChild) {
    gameObject.SetLayer(layer);
    if (!isSetChild) return;
    engine::Transform& t = gameObject.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) SetLayersRecursively(t.GetChild(i)->GetGameObject(), layer, true);
}

int Extensions::GetIndexOfArrayRandom(int arrayLength) {
    if (arrayLength <= 0) return 0;
    const int n = arrayLength;
    // Halving weights that add up to 1; an index takes the gap between its weight and the next's.
    const double sum = 2.0 - 1.0 / std::pow(2.0, n - 1);
    const double v = engine::Random::Value();
    for (int index = n - 1; index >= 0; --index) {
        const double weight = 1.0 / sum / std::pow(2.0, index);
        if (1.0 - weight < v) return index;
    }
    return 0;
}

}  // namespace Lumeno
