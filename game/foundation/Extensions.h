#pragma once
// Small helpers on engine components.
namespace engine {
class ParticleSystem;
}

namespace Lumeno {

class Extensions {
public:
    // Starts every particle system on the parent's object and its active descendants, the parent's
    // own first; nothing when `parentPar` is absent.
    static void PlayAll(engine::ParticleSystem* parentPar);
};

}  // namespace Lumeno
