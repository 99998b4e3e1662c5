#include "engine/audio/AudioEnvelope.h"

namespace engine {

namespace {
// The level while the note is held: attack, then decay, then sustain.
double HeldLevel(const AudioEnvelope& e, double t) {
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0 - (1.0 - e.sustain) * t / e.decay;
    return e.sustain;
}
}  // namespace

double AudioEnvelope::LevelAt(double t, double held) const {
    if (t < 0) return 0;
    if (t < held) return HeldLevel(*this, t);
    const double sinceRelease = t - held;
    if (sinceRelease >= release) return 0;
    // A note released early falls from wherever its attack or decay had got to.
    return HeldLevel(*this, held) * (1.0 - sinceRelease / release);
}

}  // namespace engine
