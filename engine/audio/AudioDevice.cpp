/*
 * Keeps the list of playing voices and passes their starts, stops and volume changes to one
 * backend, the mixer or the silent one. AudioSource adds voices through Start, and the hook on the
 * Input phase runs Update, which drops voices that ended or lost their source. Whether a voice
 * still sounds is worked out from clip length and the unscaled clock, and the backend is not
 * asked. The answer is therefore the same when the mixer had no channel for a play.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioDevice::AudioDevice(Engine& engine) : engine_(engine) {
    if (!engine.Headless()) {
        std::string error;
        backend_ = MixerAudioBackend::Open(error);
        if (!backend_)
            Debug::LogWarning("No audio device could be opened (" + error + "); playing without sound");
    }
    if (!backend_) {
        auto silent = std::make_unique<SilentAudioBackend>();
        // The raw pointer is taken before the move; backend_ owns the object, so silent_ stays
        // valid as long as the device does.
        silent_ = silent.get();
        backend_ = std::move(silent);
    }
    hook_ = engine.AddPhaseHook(FramePhase::Input, [this] { Update(); });
}

AudioDevice::~AudioDevice() {
    // The hook's lambda captures this, so it must not outlive the device.
    engine_.RemovePhaseHook(hook_);
}

const std::vector<AudioPlay>& AudioDevice::Recorded() const {
    static const std::vector<AudioPlay> none;
    return silent_ ? silent_->Plays() : none;
}

std::vector<AudioPlay> AudioDevice::Recorded(std::string_view clipName) const {
    std::vector<AudioPlay> out;
    for (const AudioPlay& p : Recorded())
        if (p.clip == clipName) out.push_back(p);
    return out;
}

void AudioDevice::ClearRecorded() {
    if (silent_) silent_->Clear();
}

std::size_t AudioDevice::VoiceCount() const {
    std::size_t n = 0;
    for (const Voice& v : voices_)
        if (v.source != nullptr && !Ended(v)) ++n;
    return n;
}

int AudioDevice::Start(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                       bool oneShot, bool loop) {
    const TimeState& t = engine_.TimeData();
    // The clip must not be null: its name is read just below. Ids count up from 1, which leaves 0
    // free to mean no voice.
    Voice voice{nextVoice_++,   source, std::move(clip), volumeScale, source.EffectiveVolume(volumeScale),
                t.unscaledTime, loop};
    AudioPlay play{t.gameTime, t.realtime, source.GetGameObject().name, voice.clip->Name(), voice.volume,
                   oneShot,    loop};
    backend_->Start(voice.id, voice.clip, play);
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioDevice::StopVoice(int id) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.id != id) return false;
        backend_->Stop(v.id);
        return true;
    });
}

void AudioDevice::StopSource(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.Get() != &source) return false;
        backend_->Stop(v.id);
        return true;
    });
}

bool AudioDevice::IsSourcePlaying(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source.Get() == &source && !Ended(v)) return true;
    return false;
}

// A 0.5 s clip started at 10.0 has ended once the clock reads 10.5. A looping voice never ends by
// itself.
bool AudioDevice::Ended(const Voice& voice) const {
    // The tolerance keeps a clip of whole frames from lasting a frame too long through drift.
    return !voice.loop && engine_.TimeData().unscaledTime - voice.startTime >= voice.clip->Length() - 1e-6;
}

void AudioDevice::Update() {
    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* source = v.source.Get();
        if (!source) {  // a destroyed source takes its sounds with it
            backend_->Stop(v.id);
            return true;
        }
        if (Ended(v)) {
            // Release does not halt the mixer's channel, so a tail that lags behind the engine
            // clock can still play out.
            backend_->Release(v.id);
            return true;
        }
        // Volume and mute are read live, so a change is heard from the next frame on.
        const float volume = source->EffectiveVolume(v.volumeScale);
        if (volume != v.volume) {
            v.volume = volume;
            backend_->SetVolume(v.id, volume);
        }
        return false;
    });
}

}  // namespace engine
