/*
 * Finds a track's value at a given time and blends two such values. Sample searches the keys and
 * Step walks from a cursor, but both look for the first key later than the time and leave the
 * value to At.
 */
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

// Plain arithmetic with no wrap at 360: a rotation from 350 to 10 degrees passes through 180 at t
// = 0.5.
Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

}  // namespace

bool AnimationTrack::Steps(AnimatedProperty property) {
    return property == AnimatedProperty::Active || property == AnimatedProperty::Sprite;
}

AnimatedValue AnimationTrack::Sample(double time) const {
    // A key exactly at `time` is already in force: with keys at 0, 1 and 2, time 1 gives index 2,
    // and At uses the key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](double t, const AnimationKeyframe& k) { return t < k.time; });
    return At(time, static_cast<std::size_t>(next - keys.begin()));
}

AnimatedValue AnimationTrack::Step(double time, std::size_t& cursor) const {
    // Keys ascend, so "time < key" is false up to the first later key and true from there on (false
    // throughout for NaN, as in the search): step back over keys later than `time`, then forward over
    // the others.
    std::size_t next = std::min(cursor, keys.size());
    while (next > 0 && time < keys[next - 1].time) --next;
    while (next < keys.size() && !(time < keys[next].time)) ++next;
    cursor = next;
    return At(time, next);
}

// Needs at least one key. The returned `text` points into the keys, so it holds only while they
// stay unchanged. With x = 10 at 1 s and x = 20 at 3 s, time 1.5 gives t = 0.25 and x = 12.5.
AnimatedValue AnimationTrack::At(double time, std::size_t next) const {
    // The key before `next` is the one in force.
    if (next == 0) return {keys[0].number, &keys[0].text};
    const AnimationKeyframe& prev = keys[next - 1];
    if (next == keys.size() || Steps()) return {prev.number, &prev.text};
    const AnimationKeyframe& after = keys[next];
    double span = after.time - prev.time;
    float t = span > 0 ? static_cast<float>((time - prev.time) / span) : 1.0f;
    return {Lerp(prev.number, after.number, t), nullptr};
}

AnimatedValue AnimationTrack::Blend(AnimatedProperty property, const AnimatedValue& from,
                                    const AnimatedValue& to, float weight) {
    // Returning `to` itself keeps its text and its exact numbers, which Lerp at 1 could miss by
    // rounding.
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
