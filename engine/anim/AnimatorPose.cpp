#include "engine/anim/AnimatorPose.h"

#include <cmath>

#include "engine/anim/AnimationPropertyBinders.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

void AnimatorPose::Apply(GameObject& root, const AnimationClip& clip, double time, const AnimationClip* from,
                         double fromTime, float weight) {
    auto& targets = Bind(root, clip);
    const auto& tracks = clip.Tracks();
    for (size_t i = 0; i < tracks.size(); ++i) {
        GameObject* target = targets[i].Get();
        if (!target) continue;
        const AnimationTrack& track = tracks[i];
        AnimatedValue value = track.Sample(time);
        if (from && weight < 1.0f)
            if (const AnimationTrack* old = from->FindTrack(track.path, track.property))
                value = AnimationTrack::Blend(track.property, old->Sample(fromTime), value, weight);
        Write(*target, track, value, clip);
    }
}

std::vector<Ref<GameObject>>& AnimatorPose::Bind(GameObject& root, const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    if (it != bindings_.end()) return it->second;
    std::vector<Ref<GameObject>> targets;
    for (const auto& track : clip.Tracks()) {
        Transform* t = root.GetTransform().Find(track.path);
        if (!t)
            WarnOnce("animation clip \"" + clip.Path() + "\": no object \"" + track.path + "\" under '" +
                     root.Path() + "'");
        targets.emplace_back(t ? &t->GetGameObject() : nullptr);
    }
    return bindings_.emplace(&clip, std::move(targets)).first->second;
}

void AnimatorPose::Write(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
                         const AnimationClip& clip) {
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
            // from z alone, so angles read back from the quaternion cannot drift.
            Quaternion current = t.LocalRotation();
            Quaternion q = Quaternion::Euler(0, 0, value.number.x);
            if (std::fabs(current.x) > 1e-6f || std::fabs(current.y) > 1e-6f) {
                Vector3 e = t.LocalEulerAngles();
                q = Quaternion::Euler(e.x, e.y, value.number.x);
            }
            if (current != q) t.SetLocalRotation(q);
            return;
        }
        case AnimatedProperty::Active: {
            bool active = value.number.x >= 0.5f;
            if (target.ActiveSelf() != active) target.SetActive(active);
            return;
        }
        case AnimatedProperty::Color:
        case AnimatedProperty::Sprite:
            break;
    }
    const char* property = AnimationTrack::PropertyName(track.property);
    const AnimationPropertyBinders::Setter* setter = AnimationPropertyBinders::Find(track.property);
    if (!setter) {
        WarnOnce("animation clip \"" + clip.Path() + "\": no binder for \"" + property + "\" tracks");
        return;
    }
    if (!(*setter)(target, value))
        WarnOnce("animation clip \"" + clip.Path() + "\": '" + target.Path() + "' has no component for \"" +
                 property + "\"");
}

void AnimatorPose::WarnOnce(const std::string& message) {
    if (warned_.insert(message).second) Debug::LogWarning(message);
}

}  // namespace engine
