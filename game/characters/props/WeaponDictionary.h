#pragma once
// The weapon records of the resource folder "Dictionary/Weapons", read once per process on first
// use and kept.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/characters/combat/WeaponType.h"
#include "game/characters/props/WeaponSO.h"

class WeaponDictionary {
public:
    // The icon of the first record of that type; none when there is none.
    static std::shared_ptr<engine::Sprite> GetWeaponIcon(WeaponType weaponType);
    // The same search over a given list of records.
    static std::shared_ptr<engine::Sprite> FindWeaponIcon(const std::vector<std::shared_ptr<WeaponSO>>& records,
                                                          WeaponType weaponType);

private:
    static const std::vector<std::shared_ptr<WeaponSO>>& LoadResource();

    static inline std::vector<std::shared_ptr<WeaponSO>> weaponSOs;
    static inline bool wasLoaded = false;
};
