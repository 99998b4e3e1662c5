/*
 * Plays voices on SDL2_mixer channels. Open loads the library, starts SDL audio and opens the
 * device, and the destructor undoes this in reverse. Two tables link voices and channels:
 * channelOfVoice_ finds a voice's channel, and ownerOfChannel_ holds the voice id, or 0 when
 * unowned. Start fills both and Release clears both, so they must change together.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64; effective volumes above 1 play at full level.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    const MixerLibrary* mix = MixerLibrary::Get(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the device, so every chunk is 44.1 kHz stereo.
    if (mix->openAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(*mix));
    // Sized by the number of channels the mixer really allocated, which may differ from the number
    // asked for.
    backend->ownerOfChannel_.assign(static_cast<std::size_t>(mix->allocateChannels(kFirstChannels)), 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels must be silent before their chunks are freed, and chunks are freed while the mixer
    // is still open.
    mix_.haltChannel(-1);
    for (auto& [clip, c] : chunks_) mix_.freeChunk(c.chunk);
    mix_.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    Chunk c;
    // The cache is keyed by the clip's address. Holding the clip keeps that address from being
    // reused by another one.
    c.clip = clip;
    const auto& samples = clip->Samples();
    if (clip->Channels() == 2) {
        c.stereo = samples;
    } else {
        c.stereo.reserve(samples.size() * 2);
        // Mono samples 5, -3 become 5, 5, -3, -3.
        for (std::int16_t s : samples) c.stereo.insert(c.stereo.end(), {s, s});
    }
    // The mixer does not copy raw data, so the vector must live, with its buffer unmoved, as long
    // as the chunk.
    c.chunk = mix_.quickLoadRaw(reinterpret_cast<Uint8*>(c.stereo.data()),
                                static_cast<Uint32>(c.stereo.size() * sizeof(std::int16_t)));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));  // moving the vector keeps its buffer where it is
    return chunk;
}

int MixerAudioBackend::FreeChannel() {
    for (std::size_t ch = 0; ch < ownerOfChannel_.size(); ++ch)
        if (ownerOfChannel_[ch] == 0 && !mix_.playing(static_cast<int>(ch))) return static_cast<int>(ch);
    const int have = static_cast<int>(ownerOfChannel_.size());
    if (have >= kMostChannels) return -1;
    ownerOfChannel_.resize(static_cast<std::size_t>(mix_.allocateChannels(std::min(have * 2, kMostChannels))),
                           0);
    // The old count is the index of the first new channel. Growth doubles from 16 up to 256.
    return static_cast<int>(ownerOfChannel_.size()) > have ? have : -1;
}

void MixerAudioBackend::Start(int voice, const std::shared_ptr<const AudioClip>& clip,
                              const AudioPlay& play) {
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return;  // out of channels: this play stays silent
    mix_.volume(channel, MixerVolume(play.volume));
    // The tables are filled only after this succeeds, so later calls for a voice that never got a
    // channel do nothing.
    if (mix_.playChannel(channel, chunk, play.loop ? -1 : 0) < 0) return;
    ownerOfChannel_[static_cast<std::size_t>(channel)] = voice;
    channelOfVoice_[voice] = channel;
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) mix_.volume(ch, MixerVolume(volume));
}

void MixerAudioBackend::Stop(int voice) {
    if (int ch = ChannelOf(voice); ch >= 0) mix_.haltChannel(ch);
    Release(voice);
}

void MixerAudioBackend::Release(int voice) {
    auto it = channelOfVoice_.find(voice);
    if (it == channelOfVoice_.end()) return;
    ownerOfChannel_[static_cast<std::size_t>(it->second)] = 0;
    channelOfVoice_.erase(it);
}

int MixerAudioBackend::ChannelOf(int voice) const {
    auto it = channelOfVoice_.find(voice);
    return it == channelOfVoice_.end() ? -1 : it->second;
}

}  // namespace engine
