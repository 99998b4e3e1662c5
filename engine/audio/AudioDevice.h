#pragma once
// The engine's sound output: SDL2_mixer in a window when a device opens, else (and headless) a
// silent backend that records every play. It keeps each voice's timeline by clip length on the
// engine's unscaled clock, so "is playing" answers the same with and without speakers.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class AudioBackend;
class AudioSource;
class SilentAudioBackend;

class AudioDevice final : public EngineService {
public:
    explicit AudioDevice(Engine& engine);
    ~AudioDevice() override;

    // True when nothing reaches the speakers (headless, or no device opened).
    bool IsSilent() const { return silent_ != nullptr; }

    // Every play since the start (or the last ClearRecorded), in order; empty when not silent.
    const std::vector<AudioPlay>& Recorded() const;
    std::vector<AudioPlay> Recorded(std::string_view clipName) const;
    void ClearRecorded();

    // Voices that are sounding now, one-shots included.
    std::size_t VoiceCount() const;

    // Used by AudioSource. Start returns the voice's id.
    int Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale, bool oneShot,
              bool loop);
    void StopVoice(int voice);
    void StopSource(const AudioSource& source);
    bool IsSourcePlaying(const AudioSource& source) const;

private:
    struct Voice {
        int id;
        Ref<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        float volume;  // last effective volume handed to the backend
        double startTime;
        bool loop;
    };
    bool Ended(const Voice& voice) const;
    // Once a frame: ends voices that ran out or lost their source, and follows volume changes.
    void Update();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    SilentAudioBackend* silent_ = nullptr;
    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    int hook_ = 0;
};

}  // namespace engine
