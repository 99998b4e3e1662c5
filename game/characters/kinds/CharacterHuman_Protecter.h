#pragma once
// The protector: guards a list of characters and, when one of them is killed or kissed (as
// `protectedType` says), chases and attacks the culprit for good. Hits hurt it and a kiss makes it
// shy, each for a while, unless it is already hurt or shy.
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/kinds/ProtectedType.h"
#include "game/characters/states/CharacterChasingState.h"
#include "game/characters/states/CharacterHurtState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterNauseaState.h"

class CharacterHuman_Protecter : public CharacterHuman {
public:
    CharacterNauseaState nauseaState;
    CharacterChasingState chasingState;
    CharacterHurtState hurtState;
    CharacterIdleState idleState;

    void TakeHit(int _damage, engine::Transform* _enemy) override;
    void TakeKiss(engine::Transform* _kisser) override;

protected:
    std::vector<engine::Ref<CharacterBase>> protectedTargets;
    ProtectedType protectedType = ProtectedType::Alive;
    bool beginSitdown = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Death(engine::Transform* _enemy) override;
    // Answers a guarded character's death or kiss; `_target` is the killer or the kisser.
    void ChangeToChasingState(engine::Transform* _target);

private:
    friend void game::RegisterGuardKindTypes(engine::TypeRegistry& registry);
    engine::Routine HurtTime();
    engine::Routine NauseaTime();
    bool AnswersDeaths() const { return protectedType == ProtectedType::Alive || protectedType == ProtectedType::All; }
    bool AnswersKisses() const { return protectedType == ProtectedType::Kiss || protectedType == ProtectedType::All; }

    engine::RoutineHandle routine;
    CharacterBaseState* lastState = nullptr;
    float hurtTime = 1;
    float nauseaTime = 1;
};
