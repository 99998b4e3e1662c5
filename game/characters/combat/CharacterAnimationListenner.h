#pragma once
// Sits on a character's animator object and hands the clips' events to the attack and kiss
// components of the character (this object or its nearest parent that has one).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class CharacterAttack;
class CharacterKiss;

class CharacterAnimationListenner : public engine::Behaviour {
public:
    // A character without the component that an event is meant for ignores the event.
    void NormalAttack();
    void BaseballBatAttack();
    void Kiss();

protected:
    void Start() override { Bind(); }

private:
    void Bind();

    engine::Ref<CharacterAttack> characterAttack;
    engine::Ref<CharacterKiss> characterKiss;
    bool bound_ = false;
};
