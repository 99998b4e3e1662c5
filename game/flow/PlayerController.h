#pragma once
// Turns the player's input into the actions of the player's figure: the joystick walks it, the
// action buttons attack, kiss and drop the bomb, and pick-ups hand it weapons and the radar. Every
// action waits for the game to be in play.
#include "engine/core/Multicast.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "game/characters/ICollect.h"
#include "game/characters/combat/WeaponType.h"
#include "game/endings/rocket/NuclearBomb.h"
#include "game/foundation/Singleton.h"

namespace engine {
class Joystick;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterMovementBase;
class CharacterAttack;
class CharacterKiss;
class CharacterVisual;
class CharacterHuman_Player;
class MapController;

class PlayerController final : public Vantrix::Singleton<PlayerController>, public ICollect {
public:
    static inline engine::ProcessLocal<engine::Multicast<WeaponType>> OnPlayerUseWeapon{
        engine::Multicast<WeaponType>([](WeaponType) {})};

    bool isActive = true;

    void Hit();
    void Kiss();
    void Radar();
    void SetCharacterActive(bool _isActive);
    void Collect(ObjectToolType objectToolType) override;
    // Leaves the current map (hidden, its leave event raised) for this one, which the map manager
    // shows and confines the camera to.
    void ChangeMapTo(MapController* mapController);
    MapController* CurrentMap() const { return currentMap.Get(); }

    CharacterAttack* Attack() const { return characterAttack.Get(); }
    CharacterHuman_Player* Body() const { return characterHuman_Player.Get(); }

    void Awake() override;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    bool CanAct() const;
    void FollowMapArea();
    void UseWeapon(WeaponType weaponType);

    engine::Ref<CharacterMovementBase> characterMovementBase;
    engine::Ref<CharacterAttack> characterAttack;
    engine::Ref<CharacterKiss> characterKiss;
    engine::Ref<CharacterVisual> characterVisual;
    engine::Ref<CharacterHuman_Player> characterHuman_Player;
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<MapController> currentMap;
    engine::Ref<NuclearBomb> nuclearBomb;  // dropped by Radar
    float bodyHalfWidth_ = 0;              // of the figure's solid body, taken on the first frame
};
