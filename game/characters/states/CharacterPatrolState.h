#pragma once
// Walking between authored patrol points, always toward the one farthest from where it turned.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/characters/states/CharacterBaseState.h"

class CharacterMovementBase;
namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class CharacterPatrolState : public CharacterBaseState {
public:
    void OnEnter(CharacterBase& characterBase) override;
    void OnUpdate(CharacterBase& characterBase) override;

    engine::Transform* CurrentTarget() const { return currentTarget.Get(); }

protected:
    // The farthest point; among equally far ones the later wins; none for an empty list.
    engine::Transform* GetFarestPatrolPoint(CharacterBase& characterBase) const;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void ChooseTarget(CharacterBase& characterBase) { currentTarget = GetFarestPatrolPoint(characterBase); }

    std::vector<engine::Ref<engine::Transform>> patrolPoints;
    engine::Ref<engine::Transform> currentTarget;
    engine::Ref<CharacterMovementBase> characterMovementBase;
};
