#pragma once
// One weapon described as data: its type, the icon shown for it and its damage.
#include <memory>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/characters/combat/WeaponType.h"

class WeaponSO : public engine::DataAsset {
public:
    WeaponType weaponType = WeaponType::Hand;
    std::shared_ptr<engine::Sprite> weaponIcon;
    int damage = 0;
};
