#pragma once
// The two scene services every character reports to: the ending tracker's counters and the sound
// manager's effects. A scene without one of them (a test scene, a menu) simply hears nothing.
#include "game/endings/GameEndingManager.h"

namespace CharacterReports {

// Adds `amount` to the tracking value through the ending tracker.
void Send(TrackingValueKey key, int amount);
// Plays the named effect on the sound manager's effects source, stacking.
void PlaySound(const char* name, float volumeScale);

}  // namespace CharacterReports
