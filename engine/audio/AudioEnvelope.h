#pragma once
// Attack-decay-sustain-release level of one note. The note is held for a given time; the release
// follows the hold, so a note sounds for its hold plus its release.

namespace engine {

struct AudioEnvelope {
    double attack = 0;   // seconds from 0 to full level
    double decay = 0;    // seconds from full level down to the sustain level
    double sustain = 1;  // level held after the decay, 0 to 1
    double release = 0;  // seconds from the level at the end of the hold down to 0

    // Level at `t` seconds after the note began, for a note held `held` seconds.
    double LevelAt(double t, double held) const;
};

}  // namespace engine
