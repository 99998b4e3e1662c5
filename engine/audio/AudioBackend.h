#pragma once
// Where the device's voices go: the speakers or a recording. The device keeps the voices'
// timeline itself; a backend only starts, adjusts and stops what it is told.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlay.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, const AudioPlay& play) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Cuts the voice off.
    virtual void Stop(int voice) = 0;
    // The voice has reached its end: forget it without cutting what may still be draining.
    virtual void Release(int voice) = 0;
};

}  // namespace engine
