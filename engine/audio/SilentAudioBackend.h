#pragma once
// Plays nothing and records every play: headless runs, tests, and machines without a sound device.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, const AudioPlay& play) override;
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    void Release(int) override {}

    const std::vector<AudioPlay>& Plays() const { return plays_; }
    void Clear() { plays_.clear(); }

private:
    std::vector<AudioPlay> plays_;
};

}  // namespace engine
