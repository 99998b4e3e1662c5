/*
 * Defines the weapon kinds and gives each a printable name, with "Hand" for values outside the
 * enum.
 */
#pragma once
#include <cstdint>

enum class WeaponType : std::int32_t { Hand = 0, BaseballBat = 1, Gun = 2 };

inline const char* WeaponTypeName(WeaponType type) {
    switch (type) {
        case WeaponType::Hand: return "Hand";
        case WeaponType::BaseballBat: return "BaseballBat";
        case WeaponType::Gun: return "Gun";
    }
    return "Hand";
}
