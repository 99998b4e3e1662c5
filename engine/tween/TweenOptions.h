#pragma once
// Small choices a tween is built with: how it repeats, which clock drives it, how it turns.

namespace engine {

enum class LoopType {
    Restart,  // every repetition starts again from the start value
    Yoyo,     // every repetition reverses the direction of the one before
};

enum class UpdateClock {
    Game,  // scaled game time: stands still while the time scale is 0 (the default)
    Real,  // unscaled frame time: runs whatever the time scale
};

enum class RotationMode {
    Shortest,   // each Euler angle takes the short way round, never more than 180 degrees
    Beyond360,  // the angles move through the whole difference, so 0 to 360 is one full turn
};

}  // namespace engine
