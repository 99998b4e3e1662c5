/*
 * Declares an action button that attacks on a click and listens for weapon changes to swap its
 * icon. OnEnable and OnDisable bracket the listening, and OnPlayerUseWeapon chooses among the
 * three images.
 */
#pragma once
// The attack button; shows the icon of the player's current weapon.
#include "engine/core/Object.h"
#include "game/characters/combat/WeaponType.h"
#include "game/flow/controls/ActionButton.h"

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class ActionButton_Attack final : public ActionButton {
public:
    void OnButtonClick() override;

protected:
    engine::Ref<engine::Image> iconPunch;
    engine::Ref<engine::Image> iconBat;
    engine::Ref<engine::Image> iconGun;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Lets the type registration take pointers to the protected and private members.
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void OnPlayerUseWeapon(WeaponType weaponType);
};
