#pragma once
// A per-game counter, authored as a data asset. The tracker and every condition that names it hold
// the same object, so an update is seen by all of them at once.
#include <cstdint>

#include "engine/data/DataAsset.h"

enum class TrackingValueKey : std::int32_t {
    UseNuclearBomb = 0,
    UseNuclearBombInMeteori = 1,
    SpaceRocketFlyUp = 2,
    KillHuman = 3,
    KillAnimal = 4,
    KissGirl = 5,
    KissBoy = 6,
    PlayerHit = 7,
    WhiteDogFollow = 8,
    AvoidMeteori = 9,
    CarDestroyed = 10,
};

enum class QuestValueUpdateType : std::int32_t { ModifyByMessageValue = 0, SetToMessageValue = 1 };

class TrackingValue final : public engine::DataAsset {
public:
    TrackingValueKey valueKey = TrackingValueKey::UseNuclearBomb;
    int startValue = 0;
    int currentValue = 0;  // the value during a game; never saved

    void ResetValue() { currentValue = startValue; }
    // Adds or sets the amount when the key is this value's; any other update type changes nothing.
    void HandleMessage(TrackingValueKey _valueKey, int amount, QuestValueUpdateType questValueUpdateType);
};

const char* TrackingValueKeyName(TrackingValueKey key);
