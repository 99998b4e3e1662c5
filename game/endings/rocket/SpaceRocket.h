#pragma once
// The rocket standing on a ground map: the player's figure boards it by touching it during play, and
// it takes off for the space map unless its barrier has been hit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class SpaceRocket : public engine::Behaviour {
public:
    // Cleared for good when the rocket's barrier is hit; a take-off leaves it set.
    bool canActive = true;

    // Take-off: counted, flame on, 15 units up over 1.5 s (in-circ), then the space map. Once per
    // rocket, and never once grounded.
    void Fly();
    bool HasFlown() const { return hasFlown_; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::GameObject> fire;
    // A rocket that has left cannot be boarded again: a second contact would hide the figure and
    // fly the player into the space map a second time.
    bool hasFlown_ = false;
};
