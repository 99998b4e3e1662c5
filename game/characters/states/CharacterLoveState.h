#pragma once
// Walking to the authored lover and, the first time the two are close, showing love.
#include "engine/core/Object.h"
#include "game/characters/states/CharacterBaseState.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterMovementBase;

class CharacterLoveState : public CharacterBaseState {
public:
    engine::Ref<CharacterBase> lover;

    void OnEnter(CharacterBase& characterBase) override;
    void OnUpdate(CharacterBase& characterBase) override;
    bool NearLover() const { return nearLover; }
    // Whether a contact that begins with `other` is the lover's touch: `other` is a body (not a
    // trigger) and the character on its object, or on the nearest ancestor that has one, is the
    // lover. The touch plays "DATE" every time: once per meeting.
    bool IsLoverTouch(engine::Collider2D& other) const;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void ShowHeartEmoji();

    engine::Ref<engine::ParticleSystem> heartEmoji;
    engine::Ref<CharacterMovementBase> characterMovementBase;
    bool nearLover = false;
};
