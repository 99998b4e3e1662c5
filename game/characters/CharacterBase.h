#pragma once
// The base of every person and animal on a map, the player's figure included: its stat record,
// gender, dead flag, current behaviour state and the two events others listen to.
#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Multicast.h"
#include "game/characters/CharacterGender.h"
#include "game/characters/CharacterStat.h"
#include "game/characters/ITakeHit.h"
#include "game/characters/ITakeKiss.h"

namespace engine {
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterBaseState;
enum class TrackingValueKey : std::int32_t;

class CharacterBase : public engine::Behaviour, public ITakeHit, public ITakeKiss {
public:
    using CharacterEvent = engine::Multicast<engine::Transform*>;

    CharacterStat characterStat;
    // Raised once, at death, with the killer's transform.
    CharacterEvent OnCharacterDie{SharedEmptyDieHandler()};
    // Raised when a kiss counts on this character, with the kisser's transform.
    CharacterEvent OnCharacterBeKissed{SharedEmptyKissHandler()};

    bool IsDeath() const { return isDeath; }
    CharacterGender Gender() const { return characterGender; }
    CharacterBaseState* CurrentState() const { return currentState; }

    // Makes the state current and runs its entry; the old state gets no call.
    void SwitchState(CharacterBaseState& characterBaseState);

    void TakeHit(int _damage, engine::Transform* _enemy) override = 0;
    void TakeKiss(engine::Transform* _kisser) override = 0;

protected:
    CharacterGender characterGender = CharacterGender::Male;
    CharacterBaseState* currentState = nullptr;
    bool isDeath = false;

    // The shared hit rule of people and animals: the player's hits are counted, the damage taken,
    // death when health runs out, then the blood.
    void ApplyHitRule(int _damage, engine::Transform* _enemy);
    // The shared death rule; `killKey` tells a person from an animal.
    void ApplyDeathRule(engine::Transform* _enemy, TrackingValueKey killKey, engine::Vector2 punch);
    void ApplyDeathPunch(engine::Transform* _enemy, engine::Vector2 punch);
    void ApplySubtractHeal(int _damage, engine::Transform* _enemy);
    // Counts the kiss by gender and raises the kissed event; nothing on the dead.
    void ApplyHumanKissRule(engine::Transform* _kisser);
    void ShowBloodVfx(engine::Transform* _enemy);
    // Called by the hit rule when health is 0 or less.
    virtual void Death(engine::Transform* _enemy) = 0;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    static std::function<void(engine::Transform*)> SharedEmptyDieHandler();
    static std::function<void(engine::Transform*)> SharedEmptyKissHandler();
};
