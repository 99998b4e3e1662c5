#pragma once
// The virtual camera's noise channel: a smooth wandering offset of the view. Its size is amplitude
// times amplitudeGain (world units), its pace frequency times frequencyGain (cycles per second of
// game time); a gain of 0 leaves the view exactly where the rig put it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CameraNoise final : public Behaviour {
public:
    float amplitude = 0.5f;
    float frequency = 1.0f;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
    float FrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float gain) { frequencyGain = gain; }

    // Moves the noise on by dt seconds at the current pace (the rig calls it once a frame).
    void Advance(float dt);
    Vector2 Offset() const;

private:
    double phase_ = 0;  // cycles run so far; advancing by the pace keeps a gain change from jumping
};

}  // namespace engine
