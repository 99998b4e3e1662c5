#pragma once
// Plays the scene's sounds by name from its authored table: effects on any source (usually the
// effects source `sortSource`), music on `longSource`. It loads the player's sound settings from
// the game manager's record on its first frame and writes every change straight back into it.
//
// A scene may have no sound manager. Callers that must not depend on one use the static forms,
// which log once and do nothing when the scene has none:
//   SoundManager::PlayEffect(GameConfig::TAP);        // PlaySFXByPublicSource(name, 1, true)
//   SoundManager::PlayMusic(GameConfig::BGM_HOME);    // PlayBGM(name)
//   if (SoundManager* sounds = SoundManager::Current()) sounds->PlaySFX(...);
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/Sound.h"

class UserData;

class SoundManager final : public engine::Behaviour {
public:
    // The sound manager created last; empty in a scene without one.
    static inline engine::StaticRef<SoundManager> Instance;

    engine::Ref<engine::AudioSource> sortSource;  // effects
    engine::Ref<engine::AudioSource> longSource;  // music
    std::vector<Sound> sounds;

    // Instance, or null with an error logged once until a sound manager exists again.
    static SoundManager* Current();
    static void PlayEffect(const std::string& name, float volumeScale = 1.0f, bool isStack = true);
    static void PlayMusic(const std::string& name);

    bool SoundOn() const { return m_SoundOn; }
    bool MusicOn() const { return m_MusicOn; }
    bool VibrateOn() const { return m_VibrateOn; }
    float SoundVolume() const { return m_SoundVolume; }
    void SetSoundOn(bool value);
    // Music source volume 1 when on, 0 when off.
    void SetMusicOn(bool value);
    void SetVibrateOn(bool value);
    // Limited to 0..1; the music source's volume follows. Effects do not.
    void SetSoundVolume(float value);

    // Once on `audioSource` at the row's volume x volumeScale, when sound is on. A non-stacking play
    // drops the row's volume to 0 and raises it back to 1 over 0.3 s of real time.
    void PlaySFX(const engine::Ref<engine::AudioSource>& audioSource, const std::string& name, float volumeScale,
                 bool isStack);
    void PlaySFXByPublicSource(const std::string& name, float volumeScale, bool isStack);
    // When music is on: the row's clip on the music source, started from its beginning.
    void PlayBGM(const std::string& name);
    // Repeats the named sound on the music source every delayTime seconds of game time until
    // StopLoopSound; the caller starts the routine.
    engine::Routine PlayLoopSound(std::string name, float volume, float delayTime);
    void StopLoopSound();
    void StopBackGroundMusic();
    void PlayBackGroundMusic();

protected:
    void Awake() override;
    void Start() override;

private:
    // The game manager's record, or null when there is no game manager.
    UserData* Record() const;
    // The first row of that name, or null with an error logged once per name.
    Sound* FindRow(const std::string& name);

    bool playLoopSound = false;
    bool m_SoundOn = false;
    bool m_MusicOn = false;
    bool m_VibrateOn = false;
    float m_SoundVolume = 0;
};
