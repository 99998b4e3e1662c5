#pragma once
// Updates every enabled animator once per frame in FramePhase::Animation, in the order they were
// enabled, by the frame's game time.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

class AnimatorSystem final : public EngineService {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void Update();
    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> ticking_;  // this frame's list, its room kept between frames
};

}  // namespace engine
