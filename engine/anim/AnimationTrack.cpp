#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {

namespace {

constexpr struct {
    AnimatedProperty property;
    const char* name;
} kNames[] = {
    {AnimatedProperty::LocalPosition, "localPosition"},
    {AnimatedProperty::LocalRotation, "localRotation"},
    {AnimatedProperty::LocalScale, "localScale"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::Color, "color"},
    {AnimatedProperty::Sprite, "sprite"},
};

Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace

bool AnimationTrack::Steps(AnimatedProperty property) {
    return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
}

AnimatedValue AnimationTrack::Sample(double time) const {
    // The first key later than `time`; the one before it is the key in force.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const AnimationKeyframe& k) { return t < k.time; });
    if (next == keys.begin()) return {next->number, &next->text};
    auto prev = next - 1;
    if (next == keys.end() || Steps()) return {prev->number, &prev->text};
    double span = next->time - prev->time;
    float t = span > 0 ? static_cast<float>((time - prev->time) / span) : 1.0f;
    return {Lerp(prev->number, next->number, t), nullptr};
}

AnimatedValue AnimationTrack::Blend(AnimatedProperty property, const AnimatedValue& from,
                                    const AnimatedValue& to, float weight) {
    if (Steps(property) || weight >= 1.0f) return to;
    return {Lerp(from.number, to.number, std::clamp(weight, 0.0f, 1.0f)), nullptr};
}

const char* AnimationTrack::PropertyName(AnimatedProperty property) {
    for (const auto& n : kNames)
        if (n.property == property) return n.name;
    return "?";
}

std::optional<AnimatedProperty> AnimationTrack::ParseProperty(std::string_view name) {
    for (const auto& n : kNames)
        if (name == n.name) return n.property;
    return std::nullopt;
}

}  // namespace engine
