/*
 * Looks the service up anew on each call and does nothing when there is none, so callers need no
 * null check of their own.
 */
#include "game/characters/CharacterReports.h"

#include "game/foundation/SoundManager.h"

namespace CharacterReports {

void Send(TrackingValueKey key, int amount) {
    if (GameEndingManager* tracker = GameEndingManager::Instance.Get())
        tracker->SendMessageToSystem(key, amount, QuestValueUpdateType::ModifyByMessageValue);
}

void PlaySound(const char* name, float volumeScale) {
    if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySFXByPublicSource(name, volumeScale, true);
}

}  // namespace CharacterReports
