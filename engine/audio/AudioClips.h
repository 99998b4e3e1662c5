#pragma once
// Loads clips from their recipes, once per process: later loads of the same file share the clip.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClips {
public:
    // `path` is relative to the assets folder (or absolute); the clip is named after the file's
    // stem ("audio/tap.json" -> "tap"). Throws std::runtime_error naming the file on a bad recipe.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
};

}  // namespace engine
