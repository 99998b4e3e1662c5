/*
 * Samples a clip's tracks and writes the values to the objects below a root. Apply gets the clip's
 * binding from Bind, which resolves paths once, samples each track and blends it with the other
 * clip's matching track if there is one, then hands the value to Write. The slots of a binding run
 * parallel to the clip's tracks, so one index serves both. Write handles transform and active
 * tracks itself and passes colour and sprite tracks to registered binders.
 */
#include "engine/anim/AnimatorPose.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationPropertyBinders.h"
#include "engine/anim/PlanarRotation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Stricter than ==: 0.0 and -0.0 differ, while a NaN matches itself if the bits agree. A memo is
// thus reused for exactly the same input.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(const Quaternion& a, const Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

}  // namespace

// The clip's tracks drive the loop, so a property that only the other clip animates is not
// written. The root matters just on the first call with a clip; later calls reuse the objects
// found then.
void AnimatorPose::Apply(GameObject& root, const AnimationClip& clip, double time, const AnimationClip* from,
                         double fromTime, float weight) {
    Binding& binding = Bind(root, clip);
    // At a weight of 1 or more the other clip would add nothing, so it is not sampled.
    bool blend = from && weight < 1.0f;
    // Rebuilt only when the source clip changes, which also starts its cursors at 0 again.
    if (blend && binding.from != from) BindFrom(binding, clip, *from);
    const auto& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        Slot& slot = binding.slots[i];
        GameObject* target = slot.target.Get();
        if (!target) continue;
        const AnimationTrack& track = tracks[i];
        AnimatedValue value = track.Sample(time, slot.cursor);
        if (blend)
            if (FromSlot& old = binding.fromSlots[i]; old.track)
                value = AnimationTrack::Blend(track.property, old.track->Sample(fromTime, old.cursor), value,
                                              weight);
        Write(*target, track, value, clip, slot.rotation);
    }
}

AnimatorPose::Binding& AnimatorPose::Bind(GameObject& root, const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    Binding binding;
    for (const auto& track : clip.Tracks()) {
        Transform* t = root.GetTransform().Find(track.path);
        if (!t)
            WarnOnce("animation clip \"" + clip.Path() + "\": no object \"" + track.path + "\" under '" +
                     root.Path() + "'");
        // A track without an object still gets a slot, since skipping it would shift the later
        // slots against their tracks.
        binding.slots.push_back({t ? &t->GetGameObject() : nullptr});
    }
    // References into a std::map survive later insertions, so the caller may hold this one while
    // other clips are bound.
    return bindings_.emplace(&clip, std::move(binding)).first->second;
}

void AnimatorPose::BindFrom(Binding& binding, const AnimationClip& clip, const AnimationClip& from) {
    binding.from = &from;
    binding.fromSlots.clear();
    // A property missing from the other clip leaves a null track here, and Apply then writes the
    // clip's own value unblended.
    for (const auto& track : clip.Tracks())
        binding.fromSlots.push_back({from.FindTrack(track.path, track.property)});
}

inline void AnimatorPose::Write(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
                                const AnimationClip& clip, RotationMemo& memo) {
    Transform& t = target.GetTransform();
    // Unchanged values are not written again: a write marks the transform as moved by code.
    switch (track.property) {
        case AnimatedProperty::LocalPosition:
            if (t.LocalPosition() != value.AsVector3()) t.SetLocalPosition(value.AsVector3());
            return;
        case AnimatedProperty::LocalScale:
            if (t.LocalScale() != value.AsVector3()) t.SetLocalScale(value.AsVector3());
            return;
        case AnimatedProperty::LocalRotation: {
            // Only z is animated; the x and y angles stay as they are. A plain z rotation is rebuilt
            // from z alone, so angles read back from the quaternion cannot drift. The rotation depends
            // only on the angle and, off the plane, on the object's rotation: kept while those stay.
            Quaternion current = t.LocalRotation();
            float angle = value.number.x;
            // Turned about z alone, within a tolerance: x and y of 0 qualify, an x of 0.1 does
            // not.
            bool planar = !(std::fabs(current.x) > 1e-6f || std::fabs(current.y) > 1e-6f);
            // The object's current rotation is compared only off the plane, because a planar
            // result depends on the angle alone.
            if (!memo.known || memo.planar != planar || !SameBits(memo.angle, angle) ||
                (!planar && !SameBits(memo.seen, current))) {
                Vector3 e = planar ? Vector3{} : t.LocalEulerAngles();
                Quaternion rotation = planar ? PlanarRotation(angle) : Quaternion::Euler(e.x, e.y, angle);
                // Both forms are kept because the transform holds the normalised one after a
                // write, and its bits may differ from the rotation passed in. Off the plane, a
                // write that changes the rotation also makes `seen` out of date, so the next frame
                // computes again.
                memo = {true, planar, angle, current, rotation, rotation.Normalized()};
            }
            // A transform already holding what the write would store is left alone, without the
            // write's normalisation.
            if (current != memo.rotation && !SameBits(current, memo.stored)) t.SetLocalRotation(memo.rotation);
            return;
        }
        case AnimatedProperty::Active: {
            // Samples are numbers, so a threshold decides: 0.5 activates the object, 0.49
            // deactivates it.
            bool active = value.number.x >= 0.5f;
            if (target.ActiveSelf() != active) target.SetActive(active);
            return;
        }
        case AnimatedProperty::Color:
        case AnimatedProperty::Sprite:
            WriteByBinder(target, track, value, clip);
            return;
    }
}

void AnimatorPose::WriteByBinder(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
                                 const AnimationClip& clip) {
    const char* property = AnimationTrack::PropertyName(track.property);
    const AnimationPropertyBinders::Setter* setter = AnimationPropertyBinders::Find(track.property);
    if (!setter) {
        WarnOnce("animation clip \"" + clip.Path() + "\": no binder for \"" + property + "\" tracks");
        return;
    }
    // A setter returns false when the object lacks the component it writes, which is a different
    // warning from having no setter at all.
    if (!(*setter)(target, value))
        WarnOnce("animation clip \"" + clip.Path() + "\": '" + target.Path() + "' has no component for \"" +
                 property + "\"");
}

void AnimatorPose::WarnOnce(const std::string& message) {
    if (warned_.insert(message).second) Debug::LogWarning(message);
}

}  // namespace engine
