#pragma once
// Turns a walk direction into the horizontal velocity of the character's body, faces the figure
// the way it walks and switches between the idle and walk animations.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}
class CharacterBase;
class CharacterVisual;
class CharacterAnimation;

class CharacterMovementBase : public engine::Behaviour {
public:
    // dir.x scales the walking speed (callers pass -1..1); dir.y is not used. The vertical velocity
    // is left to gravity.
    void Walk(engine::Vector2 dir);
    void StopMovementAndAnim();
    void StopMovement();
    void Chasing(engine::Vector2 dir, float chasingSpeed);
    CharacterBase* GetCharacterBase();
    engine::Rigidbody2D* Body();

protected:
    void Start() override { Bind(); }

private:
    // The companions are taken on the first frame; a call that comes earlier (another component's
    // first frame) takes them then.
    void Bind();
    void Face(float x);

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<CharacterBase> characterBase;
    engine::Ref<CharacterVisual> characterVisual;
    engine::Ref<CharacterAnimation> characterAnimation;
    bool bound_ = false;
};
