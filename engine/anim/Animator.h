#pragma once
// Plays a controller on its object: one current state whose clip poses the object's descendants,
// integer parameters that drive the transitions, events and state behaviours. Updated once per frame
// in FramePhase::Animation, on game time. See docs/animation.md.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    // Asset path of the controller, read once when the animator is created (or first used).
    std::string controller;
    // Enter the default state on creation; otherwise nothing plays until Play or CrossFade.
    bool playOnAwake = true;
    // Multiplies every state's speed; 0 (or less) holds the animation.
    float speed = 1;

    // Switches to the state, restarting it when it is the one playing: the state being left gets
    // its exit calls, then the state entered its enter calls, at once. duration 0 switches the pose
    // too; a longer one blends the pose from the old state over that many seconds of game time.
    void CrossFade(const std::string& stateName, float duration);
    void Play(const std::string& stateName) { CrossFade(stateName, 0); }

    // Transitions see a new value in the animator's next update.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // "" while nothing plays.
    const std::string& CurrentStateName() const;
    // Seconds in the state times its speed, over the clip's length: 0.5 halfway through the first
    // pass, 1.25 a quarter into a looping state's second pass; a finished non-looping state holds
    // its last pose while this goes on growing.
    float NormalizedTime() const;
    // Null when the controller is missing or could not be loaded (the error is in the log).
    const AnimatorController* Controller() const { return controller_.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Playback {
        int state = -1;
        double time = 0;  // seconds into the state, scaled by its speed
    };
    struct Request {
        int state;
        double duration;
    };

    bool Bind() const;
    void Tick(double deltaTime);
    double ExitLimit(double from, double to) const;
    bool FireEvents(double from, double to, unsigned switchCount);
    void AdvanceBlend(double step);
    void TakeTransition();
    void ApplyPose();
    void SwitchTo(int state, double duration);
    void CallBehaviours(int state, bool enter);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    double Length(int state) const;
    double SampleTime(const Playback& playback) const;
    void WarnOnce(const std::string& message) const;
    std::string Describe() const;

    mutable std::shared_ptr<const AnimatorController> controller_;
    mutable bool bindTried_ = false;
    mutable std::vector<int> parameters_;
    mutable std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
    mutable std::set<std::string> warned_;
    Playback current_, from_;
    bool blending_ = false;
    double blendElapsed_ = 0, blendDuration_ = 0;
    unsigned switchCount_ = 0;
    bool inStateCallbacks_ = false;
    std::optional<Request> pending_;
    AnimatorPose pose_;
};

}  // namespace engine
