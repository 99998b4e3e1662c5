#pragma once
// A pick-up: hands its kind to the collector that touches it (the player's controller) and
// vanishes. It arms itself 0.2 s of real time after its first frame; a collector touching it
// before that only arms it and has to leave and touch it again.
#include "engine/core/Behaviour.h"
#include "game/characters/ObjectToolType.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterPropTypes(engine::TypeRegistry& registry);
}

class CollectObject : public engine::Behaviour {
public:
    virtual ::ObjectToolType ObjectToolType() const { return ::ObjectToolType::Baseball; }
    bool CanCollect() const { return canCollect; }

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool canCollect = false;

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
    engine::Routine Arm();
};
