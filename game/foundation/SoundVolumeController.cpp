/*
 * Both handlers fetch the slider through the same check, look up the current sound manager and do
 * nothing when either is missing. OnEnable goes from volume to slider position and OnValueChange
 * goes back, using the same positive maximum.
 */
#include "game/foundation/SoundVolumeController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SoundManager.h"

engine::Slider* SoundVolumeController::UsableSlider() const {
    engine::Slider* control = slider.Get();
    if (control == nullptr) {
        engine::Debug::LogError("SoundVolumeController on '" + GetGameObject().Path() + "' has no slider");
        return nullptr;
    }
    // The negated comparison also refuses a maximum that is not a number, which a plain "<= 0"
    // test would let through.
    if (!(control->maxValue > 0)) {
        // A volume of value / 0 would be saved as not-a-number.
        engine::Debug::LogError("SoundVolumeController on '" + GetGameObject().Path() +
                                "': the slider's maximum must be above 0, not " + std::to_string(control->maxValue));
        return nullptr;
    }
    return control;
}

void SoundVolumeController::OnEnable() {
    engine::Slider* control = UsableSlider();
    SoundManager* sounds = SoundManager::Current();
    if (control == nullptr || sounds == nullptr) return;
    // Without notifying: showing the setting must never write it back (at worst as 0).
    control->SetValueWithoutNotify(sounds->SoundVolume() * control->maxValue);
}

void SoundVolumeController::OnValueChange() {
    engine::Slider* control = UsableSlider();
    SoundManager* sounds = SoundManager::Current();
    if (control == nullptr || sounds == nullptr) return;
    // With a maximum of 10, a slider at 4 sets a volume of 0.4, which OnEnable turns back into 4.
    sounds->SetSoundVolume(control->Value() / control->maxValue);
}
