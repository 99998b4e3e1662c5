/*
 * Ticks the registered animators from a hook in the animation phase, which lives exactly as long
 * as this service.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::Animation, [this] { Update(); });
}

AnimatorSystem::~AnimatorSystem() {
    engine_.RemovePhaseHook(hook_);
}

void AnimatorSystem::Add(Animator& animator) {
    // Enabling twice must not tick an animator twice per frame.
    for (auto& a : animators_)
        if (a == &animator) return;
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Unchecked() == &animator; });
}

void AnimatorSystem::Update() {
    // Drops references whose animator is gone before the list is copied.
    std::erase_if(animators_, [](const Ref<Animator>& a) { return a == nullptr; });
    double dt = engine_.TimeData().deltaTime;
    // A copy: events and state behaviours may enable or disable animators.
    ticking_.assign(animators_.begin(), animators_.end());
    // Checked at each animator's turn, so one disabled by an earlier tick is skipped; one added
    // during the pass waits for the next frame.
    for (auto& ref : ticking_)
        if (Animator* a = ref.Get(); a && a->IsActiveAndEnabled()) a->Tick(dt);
    ticking_.clear();
}

}  // namespace engine
