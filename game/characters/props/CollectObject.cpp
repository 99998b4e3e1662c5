#include "game/characters/props/CollectObject.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Waits.h"
#include "game/characters/ICollect.h"

namespace {
// Long enough that an item released at the collector's feet is not taken in the same touch.
constexpr float kArmSeconds = 0.2f;
}

void CollectObject::Start() { StartRoutine(Arm()); }

engine::Routine CollectObject::Arm() {
    co_await engine::WaitRealSeconds(kArmSeconds);
    canCollect = true;
}

void CollectObject::OnTriggerEnter2D(engine::Collider2D& other) {
    ICollect* collector = other.GetGameObject().GetComponent<ICollect>();
    if (!collector) return;
    if (!canCollect) {
        canCollect = true;
        return;
    }
    collector->Collect(ObjectToolType());
    engine::Object::Destroy(GetGameObject());
}
