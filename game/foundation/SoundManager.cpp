/*
 * Plays sounds looked up by name and mirrors the player's sound settings in the game manager's
 * record. Start copies the record and passes it through the setters, which update the member, the
 * record and, where it applies, the music source. The play methods test the on/off members first,
 * then get a row from FindRow, then use a source. The static calls reach the manager through
 * Current. Missing rows, clips and sources are logged once, so repeated plays do not flood the
 * log.
 */
#include "game/foundation/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/UserData.h"
#include "game/foundation/GameUtility.h"

namespace {
// Each fault is reported once per process, so a button pressed a hundred times logs one line.
engine::ProcessLocal<std::set<std::string>> reportedNames;
// Cleared by Awake, so the next lack of a manager is reported again.
engine::ProcessLocal<bool> reportedNoManager{false};
engine::ProcessLocal<bool> reportedNoRecord{false};

constexpr float kRearmSeconds = 0.3f;

// insert tells whether the key is new. Callers prefix the sound name with row:, clip: or source:,
// so different faults of one sound are each logged once.
void ReportOnce(const std::string& key, const std::string& message) {
    if (reportedNames->insert(key).second) engine::Debug::LogError(message);
}
}  // namespace

void SoundManager::Awake() {
    Instance = this;
    reportedNoManager = false;
}

SoundManager* SoundManager::Current() {
    if (SoundManager* manager = Instance.Get()) return manager;
    if (!reportedNoManager) {
        reportedNoManager = true;
        engine::Debug::LogError("No SoundManager in this scene: its sounds are not played");
    }
    return nullptr;
}

void SoundManager::PlayEffect(const std::string& name, float volumeScale, bool isStack) {
    if (SoundManager* manager = Current()) manager->PlaySFXByPublicSource(name, volumeScale, isStack);
}

void SoundManager::PlayMusic(const std::string& name) {
    if (SoundManager* manager = Current()) manager->PlayBGM(name);
}

// Looked up on every use instead of stored, so the manager keeps no pointer to a record whose
// GameManager is gone.
UserData* SoundManager::Record() const {
    if (GameManager* game = GameManager::Instance.Get()) return &game->GetUserData();
    return nullptr;
}

void SoundManager::Start() {
    UserData defaults;
    const UserData* record = Record();
    if (record == nullptr) {
        if (!reportedNoRecord) {
            reportedNoRecord = true;
            engine::Debug::LogError("SoundManager: there is no GameManager; the sound settings start from the "
                                    "defaults and are not saved");
        }
        record = &defaults;
    }
    // Copied first: each setter writes back into the record it reads from.
    const UserData loaded = *record;
    float volume = loaded.soundVolume;
    // Infinity is replaced by the default as well. Left to SetSoundVolume, it would be clamped to
    // 0 or 1, and NaN would be refused, leaving m_SoundVolume at its initial 0.
    if (!std::isfinite(volume)) {
        engine::Debug::LogError("SoundManager: the saved sound volume is not a number; it is reset to " +
                                std::to_string(defaults.soundVolume));
        volume = defaults.soundVolume;
    }
    SetSoundOn(loaded.soundOn);
    SetVibrateOn(loaded.vibrateOn);
    // Comes before SetSoundVolume because both write the music source's volume: with music on and
    // a saved volume of 0.6, the source goes to 1 and then to 0.6. In the other order it would end
    // at 1.
    SetMusicOn(loaded.musicOn);
    SetSoundVolume(volume);
}

void SoundManager::SetSoundOn(bool value) {
    m_SoundOn = value;
    if (UserData* record = Record()) record->soundOn = value;
}

void SoundManager::SetMusicOn(bool value) {
    m_MusicOn = value;
    if (longSource) longSource->volume = value ? 1.0f : 0.0f;
    if (UserData* record = Record()) record->musicOn = value;
}

void SoundManager::SetVibrateOn(bool value) {
    m_VibrateOn = value;
    if (UserData* record = Record()) record->vibrateOn = value;
}

void SoundManager::SetSoundVolume(float value) {
    // std::clamp would let NaN through, since comparisons with it are false, and it would end up
    // in the record.
    if (std::isnan(value)) {
        engine::Debug::LogError("SoundManager: a sound volume that is not a number is refused");
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    m_SoundVolume = value;
    if (UserData* record = Record()) record->soundVolume = value;
    if (longSource) longSource->volume = value;
}

Sound* SoundManager::FindRow(const std::string& name) {
    // The first match decides, even if it has no clip and a later row of the same name does. The
    // returned pointer refers into the vector and holds only until that is resized.
    auto row = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.name == name; });
    if (row == sounds.end()) {
        ReportOnce("row:" + name, "SoundManager: no sound named \"" + name + "\" in the sound table of '" +
                                      GetGameObject().Path() + "'");
        return nullptr;
    }
    if (row->clip == nullptr) {
        ReportOnce("clip:" + name, "SoundManager: the sound \"" + name + "\" has no clip");
        return nullptr;
    }
    return &*row;
}

void SoundManager::PlaySFX(const engine::Ref<engine::AudioSource>& audioSource, const std::string& name,
                           float volumeScale, bool isStack) {
    // Tested before the lookup, so a missing name is not reported while sound is off.
    if (!m_SoundOn) return;
    Sound* row = FindRow(name);
    if (row == nullptr) return;
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        ReportOnce("source:" + name, "SoundManager: \"" + name + "\" was asked for on a missing audio source");
        return;
    }
    // Uses the row's volume of this moment: a play straight after a non-stacking one is multiplied
    // by 0 and silent even with volumeScale 1, and later ones grow louder as the volume rises.
    source->PlayOneShot(row->clip, row->volume * volumeScale);
    if (isStack) return;

    // Rapid repeats are softened: the row falls silent and rises back over 0.3 s of real time. The
    // tween is bound to this manager, so it ends with it and never writes into a freed table.
    row->volume = 0;
    // The previous tween would go on writing the same volume, so it ends before the new one
    // starts.
    row->tween.Kill();
    // The callbacks keep an index because a pointer to the row would dangle if the vector
    // reallocated. It fits as long as rows are not removed or reordered.
    const std::size_t index = static_cast<std::size_t>(row - sounds.data());
    row->tween = engine::Tweens::To(
                     *this, [this, index] { return sounds[index].volume; },
                     [this, index](float v) { sounds[index].volume = v; }, 1.0f, kRearmSeconds)
                     .SetEase(engine::Ease::InOutSine)
                     .SetUpdate(engine::UpdateClock::Real);
}

void SoundManager::PlaySFXByPublicSource(const std::string& name, float volumeScale, bool isStack) {
    PlaySFX(sortSource, name, volumeScale, isStack);
}

void SoundManager::PlayBGM(const std::string& name) {
    if (!m_MusicOn) return;
    Sound* row = FindRow(name);
    if (row == nullptr) return;
    if (!longSource) {
        ReportOnce("music source", "SoundManager: '" + GetGameObject().Path() + "' has no music source");
        return;
    }
    // Replaces the clip the music source held; PlayLoopSound plays its one-shots on the same
    // source.
    longSource->clip = row->clip;
    longSource->Play();
}

// The name is taken by value because the coroutine outlives the call and a reference could dangle
// after the first wait. Turning sound off during the loop silences further repeats, since PlaySFX
// returns early, but does not end the routine.
engine::Routine SoundManager::PlayLoopSound(std::string name, float volume, float delayTime) {
    if (!m_SoundOn) co_return;
    playLoopSound = true;
    // The routine may run on another behaviour: it stops when this manager is gone.
    engine::Ref<SoundManager> self(this);
    // After a wait this manager may be destroyed, so members are reached only through self once it
    // has been tested. The flag is also read only on waking: if it is still false then, the
    // routine ends, up to delayTime after StopLoopSound.
    while (self != nullptr && self->playLoopSound) {
        self->PlaySFX(self->longSource, name, volume, true);
        co_await Lumeno::GameUtility::GetWait(delayTime);
    }
}

void SoundManager::StopLoopSound() {
    playLoopSound = false;
    if (longSource) longSource->Stop();
}

void SoundManager::StopBackGroundMusic() {
    // mute is separate from volume, so the source's volume and the saved settings stay as they
    // were for PlayBackGroundMusic.
    if (longSource) longSource->mute = true;
}

void SoundManager::PlayBackGroundMusic() {
    if (longSource) longSource->mute = false;
}
