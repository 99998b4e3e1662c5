#pragma once
// Walking to the authored lover and, the first time the two are close, showing love.
#include "engine/core/Object.h"
#include "game/characters/states/CharacterBaseState.h"

namespace engine {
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

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void ShowHeartEmoji();

    engine::Ref<engine::ParticleSystem> heartEmoji;
    engine::Ref<CharacterMovementBase> characterMovementBase;
    bool nearLover = false;
};
