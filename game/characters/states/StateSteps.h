#pragma once
// Steps the behaviour states share: the distance to a target and walking toward it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/movement/CharacterMovementBase.h"

namespace StateSteps {

inline float DistanceTo(const CharacterBase& character, const engine::Transform& target) {
    return engine::Vector3::Distance(character.GetTransform().Position(), target.Position());
}

// Walks by the x offset clamped to -1..1, so the character slows down within one unit.
inline void WalkToward(CharacterMovementBase& movement, const CharacterBase& character, const engine::Transform& target) {
    engine::Vector3 offset = target.Position() - character.GetTransform().Position();
    movement.Walk({engine::Mathf::Clamp(offset.x, -1.0f, 1.0f), offset.y});
}

// The character's rigid body at rest in both axes, animation untouched.
inline void Halt(CharacterBase& character) {
    if (auto* movement = character.GetComponent<CharacterMovementBase>()) movement->StopMovement();
}

}  // namespace StateSteps
