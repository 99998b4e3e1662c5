/*
 * Finds a weapon's icon by a linear search over records loaded at the first request.
 */
#include "game/characters/props/WeaponDictionary.h"

#include "engine/core/Resources.h"

std::shared_ptr<engine::Sprite> WeaponDictionary::GetWeaponIcon(WeaponType weaponType) {
    return FindWeaponIcon(LoadResource(), weaponType);
}

std::shared_ptr<engine::Sprite> WeaponDictionary::FindWeaponIcon(const std::vector<std::shared_ptr<WeaponSO>>& records,
                                                                 WeaponType weaponType) {
    // Empty entries are skipped; a matching record without an icon still ends the search.
    for (const auto& record : records)
        if (record && record->weaponType == weaponType) return record->weaponIcon;
    return nullptr;
}

const std::vector<std::shared_ptr<WeaponSO>>& WeaponDictionary::LoadResource() {
    // A separate flag marks the load as done, so even an empty result is not loaded again.
    if (!wasLoaded) {
        weaponSOs = engine::Resources::LoadAll<WeaponSO>("Dictionary/Weapons");
        wasLoaded = true;
    }
    return weaponSOs;
}
