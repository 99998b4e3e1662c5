#include "game/foundation/Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Lumeno {

void Extensions::PlayAll(engine::ParticleSystem* parentPar) {
    if (parentPar == nullptr) return;
    // Each system is started on its own: asking one to start its children too would start them twice.
    for (engine::ParticleSystem* system : parentPar->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>())
        system->Play(false);
}

}  // namespace Lumeno
