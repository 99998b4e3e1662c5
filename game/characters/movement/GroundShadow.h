#pragma once
// Keeps a figure's shadow on the ground under it: the rig's root tilts as a whole when the figure
// falls, and the shadow, a child of that root, would stand on end with it. After the animators
// have posed the rig, the shadow is laid back flat at the feet' height, under the middle of the
// body, and stretched as long as the body lies.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
class TypeRegistry;
}
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class GroundShadow final : public engine::Behaviour {
protected:
    void LateUpdate() override;

private:
    void LayOut(engine::Transform& shadow);
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    float lift = 0.02f;        // above the feet
    float bodyMiddle = 0.95f;  // the body's middle, up the rig from the feet
    float lyingStretch = 1.2f; // the shadow's extra length when the body lies flat
    bool settled_ = false;     // the last pass changed nothing
    std::uint64_t settledVersion_ = 0;
};
