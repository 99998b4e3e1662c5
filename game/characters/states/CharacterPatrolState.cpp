/*
 * Walks the character to its current patrol point, calling ChooseTarget on entry and again
 * whenever the point is less than 0.5 away.
 */
#include "game/characters/states/CharacterPatrolState.h"

#include "engine/core/GameObject.h"
#include "game/characters/states/StateSteps.h"

// Scans the points still alive and returns null when there are none.
engine::Transform* CharacterPatrolState::GetFarestPatrolPoint(CharacterBase& characterBase) const {
    engine::Transform* farthest = nullptr;
    float greatest = 0;
    for (const auto& point : patrolPoints) {
        engine::Transform* p = point.Get();
        if (!p) continue;
        float distance = StateSteps::DistanceTo(characterBase, *p);
        // Starting from 0 with >= lets a point right under the character qualify, and gives ties
        // to the later one: distances 3, 7, 7 pick the third.
        if (distance >= greatest) {
            greatest = distance;
            farthest = p;
        }
    }
    return farthest;
}

void CharacterPatrolState::OnEnter(CharacterBase& characterBase) {
    ChooseTarget(characterBase);
    if (characterMovementBase == nullptr) characterMovementBase = characterBase.GetComponent<CharacterMovementBase>();
}

void CharacterPatrolState::OnUpdate(CharacterBase& characterBase) {
    engine::Transform* target = currentTarget.Get();
    CharacterMovementBase* movement = characterMovementBase.Get();
    if (characterBase.IsDeath() || !target || !movement) return;
    // The walk uses the offset to the point held before a new choice: the turn shows next frame.
    engine::Vector3 offset = target->Position() - characterBase.GetTransform().Position();
    if (StateSteps::DistanceTo(characterBase, *target) < 0.5f) ChooseTarget(characterBase);
    // Only the horizontal part is limited: an offset of (4, -2) becomes (1, -2), while (0.4, 0)
    // passes unchanged.
    movement->Walk({engine::Mathf::Clamp(offset.x, -1.0f, 1.0f), offset.y});
}
