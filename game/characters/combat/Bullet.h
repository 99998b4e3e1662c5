#pragma once
// A pooled shot: hits the first living thing it touches (not its shooter, walls or corpses) once
// for 100, in the shooter's name, and goes back to its pool at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/foundation/IPooledObject.h"

namespace engine {
class Transform;
}

class Bullet : public engine::Behaviour, public IPooledObject {
public:
    void OnObjectSpawn() override { wasActive = false; }
    void SetOwner(engine::Transform* _owner) { owner = _owner; }
    engine::Transform* Owner() const { return owner.Get(); }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine DelayDestroy();

    bool wasActive = false;
    engine::Ref<engine::Transform> owner;
};
