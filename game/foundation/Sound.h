#pragma once
// One row of the sound manager's table, authored in the scene.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

class Sound {
public:
    enum class Type { MUSIC = 0, EFFECT = 1 };

    std::string name;  // matched exactly against the names callers pass
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;  // the row's play volume; a non-stacking play re-arms it to 1
    float pitch = 0.1f;   // kept for the data; playback does not use it
    engine::Ref<engine::AudioSource> source;  // kept for the data; playback does not use it
    bool isLoop = false;                      // kept for the data; playback does not use it
    Type type = Type::MUSIC;                  // kept for the data; playback does not use it
    engine::Tween tween;  // the running volume re-arm, killed by the next non-stacking play
};
