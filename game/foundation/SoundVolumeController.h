#pragma once
// Ties a volume slider to the sound manager's volume setting: the slider shows volume x its
// maximum when its object is enabled, and a move sets the volume to value / maximum.
#include "engine/core/Behaviour.h"
#include "engine/ui/Slider.h"

class SoundVolumeController final : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;

    // Bound in the scene to the slider's value-changed event.
    void OnValueChange();

protected:
    void OnEnable() override;

private:
    // The slider when it is set and its maximum is above 0; otherwise null, with the error logged.
    engine::Slider* UsableSlider() const;
};
