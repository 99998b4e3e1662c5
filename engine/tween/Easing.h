#pragma once
// Maps linear progress (0 to 1) to eased progress.
#include "engine/tween/Ease.h"

namespace engine {

class Easing {
public:
    // The ease of a tween that sets none.
    static constexpr Ease Default = Ease::OutQuad;

    // Eased progress at t; exactly 0 at t <= 0 and exactly 1 at t >= 1, whatever the curve, so a
    // tween lands on its start and end values. Back and elastic curves leave 0..1 in between.
    static double Evaluate(Ease ease, double t);
};

}  // namespace engine
