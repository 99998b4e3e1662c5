#pragma once
// The two ways the game's flows, cut scenes and screens sound: an effect on the sound manager's
// effects source (stacking), and music. A scene without a sound manager stays silent.
#include <string>

#if __has_include("game/foundation/SoundManager.h")
#include "game/foundation/SoundManager.h"
#define GAME_HAS_SOUND_MANAGER 1
#endif

namespace GameSounds {

inline void PlayEffect(const std::string& name, float volumeScale = 1.0f) {
#ifdef GAME_HAS_SOUND_MANAGER
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(SoundManager::Instance->sortSource, name, volumeScale, true);
#else
    (void)name;
    (void)volumeScale;
#endif
}

inline void PlayMusic(const std::string& name) {
#ifdef GAME_HAS_SOUND_MANAGER
    if (SoundManager::Instance) SoundManager::Instance->PlayBGM(name);
#else
    (void)name;
#endif
}

}  // namespace GameSounds
