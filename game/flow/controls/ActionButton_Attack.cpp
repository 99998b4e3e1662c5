/*
 * Passes clicks on to the player controller and keeps the button's icon in step with the weapon in
 * use. The handler is attached to the controller's static event only while the button is enabled,
 * so a weapon change while it is disabled does not reach it.
 */
#include "game/flow/controls/ActionButton_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/flow/PlayerController.h"

void ActionButton_Attack::OnButtonClick() {
    if (PlayerController* controller = PlayerController::Instance.Get()) controller->Hit();
}

void ActionButton_Attack::OnEnable() {
    PlayerController::OnPlayerUseWeapon->Add(this, &ActionButton_Attack::OnPlayerUseWeapon);
}

void ActionButton_Attack::OnDisable() {
    PlayerController::OnPlayerUseWeapon->Remove(this, &ActionButton_Attack::OnPlayerUseWeapon);
}

void ActionButton_Attack::OnPlayerUseWeapon(WeaponType weaponType) {
    engine::Image* shown = nullptr;
    switch (weaponType) {
        case WeaponType::Hand: shown = iconPunch.Get(); break;
        case WeaponType::BaseballBat: shown = iconBat.Get(); break;
        case WeaponType::Gun: shown = iconGun.Get(); break;
        // A weapon without an icon of its own leaves the present icon showing.
        default: return;
    }
    // For Gun, iconGun goes on and the other two go off; unset references are skipped.
    for (engine::Image* icon : {iconPunch.Get(), iconBat.Get(), iconGun.Get()})
        if (icon) icon->GetGameObject().SetActive(icon == shown);
}
