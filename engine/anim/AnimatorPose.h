#pragma once
// Writes a clip's sampled tracks onto the objects under one animator, optionally blended from another
// clip's pose. Each track's object is found once per clip by its path; a missing one is warned about
// once and skipped.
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
    std::vector<Ref<GameObject>>& Bind(GameObject& root, const AnimationClip& clip);
    void Write(GameObject& target, const AnimationTrack& track, const AnimatedValue& value,
               const AnimationClip& clip);
    void WarnOnce(const std::string& message);
    std::map<const AnimationClip*, std::vector<Ref<GameObject>>> bindings_;  // per track of the clip
    std::set<std::string> warned_;
};

}  // namespace engine
