#pragma once
// The sprite rig of a character: a child transform that faces left at scale (1, 1, 1) and right
// when mirrored, can be hidden, and takes the death pose when its character dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterBase;

class CharacterVisual : public engine::Behaviour {
public:
    void LookLeft();
    void LookRight();
    // Faces the target by the sign of its x offset; the same x keeps the facing.
    void LookAtTarget(engine::Transform* target);
    // Draws the figure or not; the body and its colliders stay.
    void CharacterVisiable(bool isVisiable);
    bool IsFacingRight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void Die(engine::Transform* _enemy);

    engine::Ref<engine::Transform> visual;
    engine::Ref<CharacterBase> characterBase;
};
