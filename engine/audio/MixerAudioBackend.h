#pragma once
// The speakers, through SDL2_mixer: one mixer channel per voice, the clips handed over as raw PCM.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    // Loads the mixer library and opens the default device (SDL_AUDIODRIVER picks the driver);
    // empty, with `error` set, when either fails.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, const AudioPlay& play) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    void Release(int voice) override;

private:
    explicit MixerAudioBackend(const MixerLibrary& mix) : mix_(mix) {}
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        std::vector<std::int16_t> stereo;       // the chunk points into this
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(int voice) const;  // -1 when the voice has none

    const MixerLibrary& mix_;
    std::map<const AudioClip*, Chunk> chunks_;
    std::map<int, int> channelOfVoice_;
    // A channel stays owned until its voice is released, so a stop never cuts a newer voice that
    // the mixer put on the same channel.
    std::vector<int> ownerOfChannel_;
};

}  // namespace engine
