/*
 * Compares Easing::Evaluate with known values of the easing curves. A parameterized table checks
 * interior points against the formulas, and a loop over the enum checks what the curves share:
 * exact ends, clamping outside 0 to 1, and no visible step close to the ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct EasePoint {
    Ease ease;
    double t;
    double expected;  // worked out by hand from the curve's formula
};

class EaseCurves : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurves, PassThroughKnownPoints) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5);
}

// In and Out curves mirror each other, so their rows at 0.5 add up to 1: InBounce 0.234375 and
// OutBounce 0.765625. An InOut curve at 0.25 is half its In curve at 0.5, as with InQuad 0.25 and
// InOutQuad 0.125; InOutBack departs from this because it uses a larger overshoot. OutBounce has a
// second row at 0.9 to reach another of its arcs.
INSTANTIATE_TEST_SUITE_P(
    EaseTable, EaseCurves,
    ::testing::Values(EasePoint{Ease::Linear, 0.3, 0.3}, EasePoint{Ease::InSine, 0.5, 1.0 - std::sqrt(0.5)},
                      EasePoint{Ease::OutSine, 0.5, std::sqrt(0.5)},
                      EasePoint{Ease::InOutSine, 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
                      EasePoint{Ease::InQuad, 0.5, 0.25}, EasePoint{Ease::OutQuad, 0.5, 0.75},
                      EasePoint{Ease::InOutQuad, 0.25, 0.125}, EasePoint{Ease::InOutQuad, 0.75, 0.875},
                      EasePoint{Ease::InCubic, 0.5, 0.125}, EasePoint{Ease::OutCubic, 0.5, 0.875},
                      EasePoint{Ease::InOutCubic, 0.25, 0.0625}, EasePoint{Ease::InQuart, 0.5, 0.0625},
                      EasePoint{Ease::OutQuart, 0.5, 0.9375}, EasePoint{Ease::InOutQuart, 0.25, 0.03125},
                      EasePoint{Ease::InQuint, 0.5, 0.03125}, EasePoint{Ease::OutQuint, 0.5, 0.96875},
                      EasePoint{Ease::InOutQuint, 0.25, 0.015625}, EasePoint{Ease::InExpo, 0.5, 0.03125},
                      EasePoint{Ease::OutExpo, 0.5, 0.96875}, EasePoint{Ease::InOutExpo, 0.25, 0.015625},
                      EasePoint{Ease::InCirc, 0.5, 1.0 - std::sqrt(0.75)},
                      EasePoint{Ease::OutCirc, 0.5, std::sqrt(0.75)},
                      EasePoint{Ease::InOutCirc, 0.25, (1.0 - std::sqrt(0.75)) / 2.0},
                      EasePoint{Ease::InBack, 0.5, -0.0876975}, EasePoint{Ease::OutBack, 0.5, 1.0876975},
                      EasePoint{Ease::InOutBack, 0.25, -0.0996818},
                      EasePoint{Ease::InElastic, 0.5, -0.015625}, EasePoint{Ease::OutElastic, 0.5, 1.015625},
                      EasePoint{Ease::InBounce, 0.5, 0.234375}, EasePoint{Ease::OutBounce, 0.5, 0.765625},
                      EasePoint{Ease::OutBounce, 0.9, 0.988125},
                      EasePoint{Ease::InOutBounce, 0.25, 0.1171875}));

TEST(EaseEnds, EveryCurveStartsAtZeroEndsAtOneAndInOutCrossesTheMiddle) {
    // The loop reaches every curve only while the enumerators count up from 0 without gaps and
    // InOutBounce stays last. A curve added after it would go untested here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0), 0.0);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0), 1.0);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5), 0.0);  // out of range clamps
        EXPECT_EQ(Easing::Evaluate(ease, 1.5), 1.0);
        // Close to the ends every curve is close to its end value: no jump at the last frame.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0 - 1e-7), 1.0, 1e-3);
        // The tolerance has to be this wide. InExpo follows 2^(10t-10), which is about 0.000977
        // near t = 0 while the end itself must be exactly 0, and OutCirc rises so steeply that it
        // is already near 0.00045 at t = 1e-7.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-7), 0.0, 1e-3);
    }
    const Ease inOut[] = {Ease::InOutSine,    Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint,   Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease ease : inOut) EXPECT_NEAR(Easing::Evaluate(ease, 0.5), 0.5, 1e-9) << static_cast<int>(ease);
}

// Tweens that set no ease depend on this value, among them the way back in SequenceTest, whose
// expected 0.4375 is 1 - (1 - 0.25)^2.
TEST(EaseEnds, DefaultIsOutQuad) {
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}

}  // namespace
