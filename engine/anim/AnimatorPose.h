#pragma once
// Writes a clip's sampled tracks onto the objects under one animator, optionally blended from another
// clip's pose. Each track's object is found once per clip by its path (a missing one is warned about
// once and skipped), and each track keeps its place among its keys, so a frame's pose costs no
// lookups. A property is written only when its value differs from the object's, as a write marks the
// object as moved by code.
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class AnimatorPose {
public:
    // Writes `clip` at `time` (seconds into the clip). With `from`, every property that both clips
    // animate is blended from `from` at `fromTime` by `weight` (0: all `from`, 1: all `clip`).
    void Apply(GameObject& root, const AnimationClip& clip, double time, const AnimationClip* from = nullptr,
               double fromTime = 0, float weight = 1);

private:
    // The last rotation a track worked out, kept for the next frame: the same angle on an object
    // turned about z alone (or turned exactly as before) gives the same rotation.
    struct RotationMemo {
        bool known = false;
        bool planar = false;  // computed for an object turned about z alone
        float angle = 0;
        Quaternion seen;  // the object's rotation it was computed for, when not planar
        Quaternion rotation;
        Quaternion stored;  // `rotation` as the transform keeps it once written (normalised)
    };
    // One track of a clip: its object and its place among its keys.
    struct Slot {
        Ref<GameObject> target;
        std::size_t cursor = 0;
        RotationMemo rotation;
    };
    // The same for the clip blended from: its track of the same path and property, if any.
    struct FromSlot {
        const AnimationTrack* track = nullptr;
        std::size_t cursor = 0;
    };
    struct Binding {
        std::vector<Slot> slots;  // per track of the clip
        const AnimationClip* from = nullptr;
        std::vector<FromSlot> fromSlots;  // per track of the clip, for `from`
    };

    Binding& Bind(GameObject& root, const AnimationClip& clip);
    static void BindFrom(Binding& binding, const AnimationClip& clip, const AnimationClip& from);
    void Write(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
               const AnimationClip& clip, RotationMemo& memo);
    // Colour and sprite tracks: their component lives in another module.
    void WriteByBinder(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
                       const AnimationClip& clip);
    void WarnOnce(const std::string& message);
    std::map<const AnimationClip*, Binding> bindings_;
    std::set<std::string> warned_;
};

}  // namespace engine
