#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/PlanarRotation.h"

using engine::AnimatedProperty;
using engine::AnimatedValue;
using engine::AnimationTrack;

namespace {

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameValue(const AnimatedValue& a, const AnimatedValue& b) {
    return SameBits(a.number.x, b.number.x) && SameBits(a.number.y, b.number.y) &&
           SameBits(a.number.z, b.number.z) && SameBits(a.number.w, b.number.w) && a.text == b.text;
}

AnimationTrack Track(AnimatedProperty property, std::vector<double> times) {
    AnimationTrack track;
    track.property = property;
    float v = 1;
    for (double t : times) {
        track.keys.push_back({t, {v, -v, v * 0.5f, 1}, "key" + std::to_string(track.keys.size())});
        v *= -3.25f;
    }
    return track;
}

// The kept cursor must find exactly the key the search finds, whatever it starts from and however
// time moves: forward frame by frame, back to the start of a loop, jumps, exactly on keys, outside
// the keys and NaN.
TEST(AnimationTrackSample, KeptCursorGivesTheSearchedValueBitForBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> times = {-1, 0,    0.1, 0.25, 0.25, 0.3, 0.5,  0.75, 1,    1.5, 0.2,
                                       0,  0.99, 0.5, nan,  0.6,  2,   0.25, -0.5, 0.26, 1,   0.74};
    const struct Case {
        const char* name;
        AnimatedProperty property;
        std::vector<double> keys;
    } cases[] = {
        {"one key", AnimatedProperty::LocalPosition, {0.25}},
        {"two keys", AnimatedProperty::LocalRotation, {0, 1}},
        {"keys inside the clip", AnimatedProperty::Color, {0.25, 0.5, 0.75}},
        {"stepped", AnimatedProperty::Sprite, {0, 0.25, 0.5, 0.75, 1}},
        {"stepped from later", AnimatedProperty::Active, {0.3, 0.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationTrack track = Track(c.property, c.keys);
        for (std::size_t start : {std::size_t{0}, std::size_t{1}, c.keys.size(), std::size_t{1000}}) {
            std::size_t cursor = start;
            for (double t : times) {
                SCOPED_TRACE(t);
                EXPECT_TRUE(SameValue(track.Sample(t, cursor), track.Sample(t)));
            }
        }
    }
}

// Rotation tracks turn about z by the bare angle; the result must stay the general Euler rotation's,
// so no pose moves by a bit.
TEST(PlanarRotation, IsEulerAboutZBitForBit) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> angles = {0.0f,   -0.0f, 90.0f,  -90.0f, 180.0f,      -180.0f, 270.0f, 360.0f, -360.0f,
                                 720.5f, 1e-7f, -1e-7f, 1e6f,   -12345.678f, inf,     -inf,   nan};
    for (int i = -7200; i <= 7200; ++i) angles.push_back(static_cast<float>(i) * 0.1f);
    for (int i = 0; i < 1000; ++i)
        angles.push_back(std::nextafter(45.0f, 1000.0f) + static_cast<float>(i) * 1e-5f);
    for (float a : angles) {
        engine::Quaternion fast = engine::PlanarRotation(a), euler = engine::Quaternion::Euler(0, 0, a);
        ASSERT_TRUE(SameBits(fast.x, euler.x) && SameBits(fast.y, euler.y) && SameBits(fast.z, euler.z) &&
                    SameBits(fast.w, euler.w))
            << "angle " << a;
    }
}

}  // namespace
