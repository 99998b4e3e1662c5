#pragma once
// The two ways the game's flows, cut scenes and screens sound: an effect on the sound manager's
// effects source (stacking), and music. A scene without a sound manager stays silent (logged once).
#include <string>

#include "game/foundation/SoundManager.h"

namespace GameSounds {

inline void PlayEffect(const std::string& name, float volumeScale = 1.0f) {
    SoundManager::PlayEffect(name, volumeScale, true);
}

inline void PlayMusic(const std::string& name) { SoundManager::PlayMusic(name); }

}  // namespace GameSounds
