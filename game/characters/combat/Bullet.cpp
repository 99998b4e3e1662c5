/*
 * Deals 100 damage to the first valid target its trigger meets, then goes back to the pool through
 * PoolSupporter. Its owner, objects without ITakeHit and dead characters are passed through
 * without using it up.
 */
#include "game/characters/combat/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/routine/Waits.h"
#include "game/characters/CharacterBase.h"
#include "game/foundation/PoolSupporter.h"

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (wasActive) return;
    if (owner == &other.GetTransform()) return;
    engine::GameObject& hit = other.GetGameObject();
    ITakeHit* target = hit.GetComponent<ITakeHit>();
    if (!target) return;
    if (CharacterBase* character = hit.GetComponent<CharacterBase>(); character && character->IsDeath()) return;
    // Set before TakeHit, so another overlap raised during the hit cannot strike twice.
    wasActive = true;
    target->TakeHit(100, owner.Get());
    if (auto* supporter = GetComponent<PoolSupporter>()) supporter->ToPool();
}

engine::Routine Bullet::DelayDestroy() {
    co_await engine::WaitSeconds(2.0f);
    engine::Object::Destroy(GetGameObject());
}
