#pragma once
// Plays clips from an object: its own clip (Play, Stop, loop) and one-shots that overlap it and
// each other. The device reads `volume` and `mute` every frame, so changing them while a clip
// plays is heard from the next frame; `loop` is taken when Play starts the clip.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;  // 0 to 1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the source is enabled

    // Plays `clip` from the start, cutting off its previous play; one-shots go on.
    void Play();
    // Stops everything the source plays, one-shots included.
    void Stop();
    // True while the clip or any one-shot of the source still sounds.
    bool IsPlaying() const;
    // Plays `oneShot` once at volume x volumeScale, over whatever the source already plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // volume (limited to 0..1) x volumeScale; 0 when muted.
    float EffectiveVolume(float volumeScale = 1.0f) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    int voice_ = 0;  // the device's voice of `clip`, 0 when none was started
};

}  // namespace engine
