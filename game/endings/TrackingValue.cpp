/*
 * Applies a game event to one counter when the keys match, and turns keys into the names used by
 * the run report. Values have no limits, so negative amounts can take a counter below zero.
 */
#include "game/endings/TrackingValue.h"

#include <cstdint>

// The sum is formed in unsigned arithmetic because signed overflow is undefined: 2147483647 plus 1
// becomes -2147483648.
void TrackingValue::HandleMessage(TrackingValueKey _valueKey, int amount, QuestValueUpdateType questValueUpdateType) {
    if (_valueKey != valueKey) return;
    if (questValueUpdateType == QuestValueUpdateType::SetToMessageValue) {
        currentValue = amount;
    } else if (questValueUpdateType == QuestValueUpdateType::ModifyByMessageValue) {
        // 32-bit, no clamp: wraps as the counter's own arithmetic would.
        currentValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(currentValue) + static_cast<std::uint32_t>(amount));
    }
}

// The run report uses these strings as JSON keys, so two keys without a case here would share the
// one "Unknown" entry.
const char* TrackingValueKeyName(TrackingValueKey key) {
    switch (key) {
        case TrackingValueKey::UseNuclearBomb: return "UseNuclearBomb";
        case TrackingValueKey::UseNuclearBombInMeteori: return "UseNuclearBombInMeteori";
        case TrackingValueKey::SpaceRocketFlyUp: return "SpaceRocketFlyUp";
        case TrackingValueKey::KillHuman: return "KillHuman";
        case TrackingValueKey::KillAnimal: return "KillAnimal";
        case TrackingValueKey::KissGirl: return "KissGirl";
        case TrackingValueKey::KissBoy: return "KissBoy";
        case TrackingValueKey::PlayerHit: return "PlayerHit";
        case TrackingValueKey::WhiteDogFollow: return "WhiteDogFollow";
        case TrackingValueKey::AvoidMeteori: return "AvoidMeteori";
        case TrackingValueKey::CarDestroyed: return "CarDestroyed";
    }
    return "Unknown";
}
