// The weapon records: each weapon's icon from "Dictionary/Weapons", none for a weapon without one.
#include "game/characters/props/WeaponDictionary.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprites.h"
#include "tests/game/characters/props/PropTestSupport.h"

namespace {

class WeaponDictionaryTest : public chars_test::CharacterTest {};

TEST_F(WeaponDictionaryTest, EveryWeaponHasItsOwnIcon) {
    auto hand = WeaponDictionary::GetWeaponIcon(WeaponType::Hand);
    auto bat = WeaponDictionary::GetWeaponIcon(WeaponType::BaseballBat);
    auto gun = WeaponDictionary::GetWeaponIcon(WeaponType::Gun);
    // These come before the comparisons because a missing icon would also differ from the other
    // two.
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(bat, nullptr);
    ASSERT_NE(gun, nullptr);
    EXPECT_NE(hand, bat);
    EXPECT_NE(bat, gun);
    EXPECT_NE(hand, gun);
    // Loaded once: the same icons at the next call.
    EXPECT_EQ(WeaponDictionary::GetWeaponIcon(WeaponType::Gun), gun);
    // A value that no record carries: the lookup must answer null and not fall back to some other
    // weapon's icon.
    EXPECT_EQ(WeaponDictionary::GetWeaponIcon(static_cast<WeaponType>(7)), nullptr);
}

// Runs the search on hand-made records, so the order, the gaps and the duplicates are under the
// test's control.
TEST_F(WeaponDictionaryTest, TheSearchTakesTheFirstRecordOfTheTypeAndNoneWithoutOne) {
    auto icon = [](const char* path) { return engine::Sprites::Load(path); };
    auto record = [](WeaponType type, std::shared_ptr<engine::Sprite> sprite) {
        auto r = std::make_shared<WeaponSO>();
        r->weaponType = type;
        r->weaponIcon = std::move(sprite);
        return r;
    };
    // Two different icons, so the result tells which of the two bat records was taken.
    auto first = icon("sprites/controls/icon-bat.json");
    auto second = icon("sprites/controls/icon-gun.json");
    // The leading null checks that the search steps over an empty entry instead of reading through
    // it.
    std::vector<std::shared_ptr<WeaponSO>> records{nullptr, record(WeaponType::Hand, nullptr),
                                                   record(WeaponType::BaseballBat, first),
                                                   record(WeaponType::BaseballBat, second)};
    EXPECT_EQ(WeaponDictionary::FindWeaponIcon(records, WeaponType::BaseballBat), first);
    // Here a record exists but has no icon; in the next line no record exists. Both must give the
    // same null.
    EXPECT_EQ(WeaponDictionary::FindWeaponIcon(records, WeaponType::Hand), nullptr);
    EXPECT_EQ(WeaponDictionary::FindWeaponIcon(records, WeaponType::Gun), nullptr);
    EXPECT_EQ(WeaponDictionary::FindWeaponIcon({}, WeaponType::Gun), nullptr);
}

}  // namespace
