#pragma once
// A keyframed curve of one property of one object under the animator (found by its path).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active, Color, Sprite };

// One sampled value. `number` holds position or scale (x, y, z), the z rotation in degrees (x),
// active (x: 0 or 1) or a colour (r, g, b, a); `text` holds a sprite's name.
struct AnimatedValue {
    Vector4 number;
    const std::string* text = nullptr;
    Vector3 AsVector3() const { return {number.x, number.y, number.z}; }
    Color AsColor() const { return {number.x, number.y, number.z, number.w}; }
};

struct AnimationKeyframe {
    double time = 0;
    Vector4 number;
    std::string text;
};

class AnimationTrack {
public:
    std::string path;  // "" is the animator's own object; "Body/Arm" a descendant
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKeyframe> keys;  // at least one, in ascending time

    // Active and sprite hold each key's value until the next key; the others interpolate linearly.
    bool Steps() const { return Steps(property); }
    static bool Steps(AnimatedProperty property);
    // Before the first key: the first key's value; after the last: the last key's.
    AnimatedValue Sample(double time) const;
    // The same value, found from `cursor` (the index of the first key later than the last time
    // sampled, any value to start with) by stepping instead of searching, and moved to `time`: a
    // player that samples one track frame after frame finds its keys in a step or two.
    AnimatedValue Sample(double time, std::size_t& cursor) const {
        if (keys.size() == 1) return {keys[0].number, &keys[0].text};  // a constant: nothing to find
        return Step(time, cursor);
    }
    // The value `weight` of the way from `from` to `to`; stepped properties take `to`.
    static AnimatedValue Blend(AnimatedProperty property, const AnimatedValue& from, const AnimatedValue& to,
                               float weight);

    static const char* PropertyName(AnimatedProperty property);
    static std::optional<AnimatedProperty> ParseProperty(std::string_view name);

private:
    AnimatedValue Step(double time, std::size_t& cursor) const;
    // The value at `time`, given `next`: the index of the first key later than `time`.
    AnimatedValue At(double time, std::size_t next) const;
};

}  // namespace engine
