/*
 * Maps a tween's linear progress to its eased progress, one formula per curve. Evaluate settles
 * the two ends itself, so the formulas only see values strictly between 0 and 1. In-out curves run
 * one formula up to the midpoint and another after it, and both must give 0.5 there or the motion
 * would jump.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;                  // overshoot of the back curves (about 10%)
constexpr double kBackInOut = kBack * 1.525;       // the same overshoot for each half of in-out
constexpr double kElastic = 2.0 * kPi / 3.0;       // period 0.3
constexpr double kElasticInOut = 2.0 * kPi / 4.5;  // period 0.45 over the whole curve

// Four arcs of one parabola, each shifted sideways and raised. As n equals d squared, the first
// reaches 1 at t = 1/d, about 0.364. The second also starts at 1, dips to 0.75 at 1.5/d and climbs
// back.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// In, out and in-out of the power curve t^n.
double InPow(double t, int n) {
    return std::pow(t, n);
}
double OutPow(double t, int n) {
    return 1.0 - std::pow(1.0 - t, n);
}
double InOutPow(double t, int n) {
    // The factor scales the first half to end at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125, and t = 0.75 gives the mirrored 0.875.
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(2.0 - 2.0 * t, n) / 2.0;
}

}  // namespace

double Easing::Evaluate(Ease ease, double t) {
    // Pins the ends exactly, which some formulas miss: InExpo at 0 would give 2^-10, about 0.001.
    // It also keeps the square roots of the circular curves from going negative.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(2.0 - 2.0 * t, 2)) + 1.0) / 2.0;
        case Ease::InBack:
            // Results may leave the range 0 to 1: at t = 0.5 this gives about -0.088, a pull
            // backwards before the move.
            return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            double u = 2.0 * t;
            if (t < 0.5) return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
            // Shifts u to run from -1 to 0 in the second half; at -1 the formula gives 0.5.
            u -= 2.0;
            return (u * u * ((kBackInOut + 1.0) * u + kBackInOut) + 2.0) / 2.0;
        }
        case Ease::InElastic:
            // The offset 10.75 makes the sine -1 at t = 1, so the curve arrives at 1.
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElastic) + 1.0;
        case Ease::InOutElastic: {
            // At the midpoint the sine is -1, and both branches come to 0.5.
            double s = std::sin((20.0 * t - 11.125) * kElasticInOut);
            return t < 0.5 ? -std::pow(2.0, 20.0 * t - 10.0) * s / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * s / 2.0 + 1.0;
        }
        case Ease::InBounce:
            // Plays the out curve backwards and upside down, so the small bounces come first.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

}  // namespace engine
