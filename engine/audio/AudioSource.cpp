/*
 * Connects a game object's audio settings to the AudioDevice service, which does the playing. The
 * source remembers one voice id, that of its own clip, so Play can replace that voice alone.
 * One-shots are known only to the device, which finds them by their source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    // Nothing would ever stop a sound started from an inactive object.
    Debug::LogWarning(std::string(what) + " on a disabled audio source: " + GetGameObject().Path());
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    auto& device = Engine::Current().Service<AudioDevice>();
    // An id whose voice has already ended matches nothing in the device, so a stale value does no
    // harm.
    if (voice_) device.StopVoice(voice_);
    // Without a clip the previous play is still cut off, and nothing new starts.
    voice_ = clip ? device.Start(*this, clip, 1.0f, false, loop) : 0;
}

void AudioSource::Stop() {
    voice_ = 0;
    // TryService lets Stop, and so OnDisable, do nothing when there is no audio device.
    if (auto* device = Engine::Current().TryService<AudioDevice>()) device->StopSource(*this);
}

bool AudioSource::IsPlaying() const {
    auto* device = Engine::Current().TryService<AudioDevice>();
    return device && device->IsSourcePlaying(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("PlayOneShot without a clip on " + GetGameObject().Path());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    Engine::Current().Service<AudioDevice>().Start(*this, std::move(oneShot), volumeScale, true, false);
}

float AudioSource::EffectiveVolume(float volumeScale) const {
    if (mute) return 0.0f;
    // The scale has no upper limit: volume 0.5 with scale 3 gives 1.5. A negative scale counts as
    // 0.
    return std::clamp(volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
