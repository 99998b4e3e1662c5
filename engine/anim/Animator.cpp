/*
 * Runs the states, timing and transitions of a playing controller. Tick moves the current state's
 * time, fires the events passed, advances the blend, takes at most one transition and then writes
 * the pose. Play, CrossFade, Awake and transitions all change state through SwitchTo, and its
 * switch count tells a running Tick that an event method has changed the state. Bind loads the
 * controller on first need, so the calls that use parameters or state names start with it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/AnimationAssetError.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// State behaviours that keep switching from their own calls would never return.
constexpr int kMaxChainedSwitches = 16;

// CurrentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::Awake() {
    // A state is already current when Play or CrossFade came before Awake; the default state must
    // not replace it.
    if (playOnAwake && Bind() && current_.state < 0) SwitchTo(controller_->DefaultState(), 0);
}

void Animator::OnEnable() {
    Engine::Current().Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = Engine::Current().TryService<AnimatorSystem>()) system->Remove(*this);
}

bool Animator::Bind() const {
    // There is one attempt per animator: a failure is logged once, later calls just return false,
    // and changing `controller` afterwards has no effect. The method is const because GetInteger
    // binds as well, which is why the members it fills are mutable.
    if (bindTried_) return controller_ != nullptr;
    bindTried_ = true;
    if (controller.empty()) {
        Debug::LogError(Describe() + " has no controller");
        return false;
    }
    try {
        controller_ = AnimatorController::Load(controller);
    } catch (const AnimationAssetError& e) {
        Debug::LogError(Describe() + ": " + e.what());
        return false;
    }
    // Parameters and behaviours are kept in the controller's own order, so the indices from
    // FindParameter, FindState and a condition's `parameter` address them directly.
    for (const auto& p : controller_->Parameters()) parameters_.push_back(p.defaultValue);
    behaviours_.resize(controller_->States().size());
    for (size_t s = 0; s < controller_->States().size(); ++s)
        for (const auto& type : controller_->States()[s].behaviours)
            behaviours_[s].push_back(StateBehaviourRegistry::Create(type));
    return true;
}

void Animator::CrossFade(const std::string& stateName, float duration) {
    if (!Bind()) return;
    int state = controller_->FindState(stateName);
    if (state < 0) {
        Debug::LogError(Describe() + ": controller \"" + controller_->Path() + "\" has no state \"" +
                        stateName + "\"");
        return;
    }
    // NaN, infinite and negative durations become 0, which is a switch without a blend.
    double seconds = std::isfinite(duration) ? std::max(0.0, static_cast<double>(duration)) : 0.0;
    SwitchTo(state, seconds);
}

void Animator::SetInteger(const std::string& name, int value) {
    if (!Bind()) return;
    int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce(Describe() + ": controller \"" + controller_->Path() + "\" has no parameter \"" + name +
                 "\"");
        return;
    }
    parameters_[index] = value;
}

int Animator::GetInteger(const std::string& name) const {
    if (!Bind()) return 0;
    int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce(Describe() + ": controller \"" + controller_->Path() + "\" has no parameter \"" + name +
                 "\"");
        return 0;
    }
    return parameters_[index];
}

const std::string& Animator::CurrentStateName() const {
    return current_.state < 0 ? kNoState : controller_->States()[current_.state].name;
}

float Animator::NormalizedTime() const {
    return current_.state < 0 ? 0.0f : static_cast<float>(current_.time / Length(current_.state));
}

void Animator::SwitchTo(int state, double duration) {
    // A switch asked for by a state behaviour's own call waits until the current switch is complete,
    // so no state is left twice or entered half-way.
    if (inStateCallbacks_) {
        // Only the latest request is kept: a behaviour that asks for one state and then another
        // gets the second.
        pending_ = Request{state, duration};
        return;
    }
    // Each round completes one switch and then takes up the request its exit or enter calls left
    // behind. A request made during the last permitted round is dropped, and the state entered in
    // that round stays current.
    for (int chained = 0; chained < kMaxChainedSwitches; ++chained) {
        inStateCallbacks_ = true;
        // Exit calls run while the old state is still current and enter calls once the new one is,
        // so CurrentStateName fits the call in both.
        if (current_.state >= 0) CallBehaviours(current_.state, false);
        blending_ = duration > 0 && current_.state >= 0;
        if (blending_) {
            // The state being left keeps its time and goes on playing as the blend's source. A
            // switch in the middle of a blend drops the older source, so the new blend starts from
            // the current state's own pose.
            from_ = current_;
            blendElapsed_ = 0;
            blendDuration_ = duration;
        }
        current_ = Playback{state, 0};
        // Also counts a restart of the same state, which comparing state indices would miss.
        ++switchCount_;
        CallBehaviours(state, true);
        inStateCallbacks_ = false;
        if (!pending_) return;
        state = pending_->state;
        duration = pending_->duration;
        pending_.reset();
    }
    Debug::LogError(Describe() + ": state behaviours keep switching states; stopped in \"" +
                    CurrentStateName() + "\"");
}

void Animator::CallBehaviours(int state, bool enter) {
    for (auto& b : behaviours_[state]) {
        // A throwing behaviour must not keep the others from their call. An exception leaving here
        // would also leave inStateCallbacks_ set, and every later switch would then only be
        // queued.
        try {
            if (enter)
                b->OnStateEnter(*this);
            else
                b->OnStateExit(*this);
        } catch (const std::exception& e) {
            Debug::LogError(Describe() + ": state behaviour of \"" + controller_->States()[state].name +
                            "\" failed: " + e.what());
        }
    }
}

void Animator::Tick(double deltaTime) {
    if (current_.state < 0) return;
    // The animator's speed scales the blend as well as the state, while a state's own speed scales
    // only its time. At speed 2 with a state speed of 0.5, a frame of 0.1 s moves the blend by 0.2
    // and the state by 0.1.
    double step = speed > 0 ? deltaTime * speed : 0.0;  // also refuses NaN
    double from = current_.time;
    double to = from + step * controller_->States()[current_.state].speed;
    // A transition due at an exit time inside this step ends the step there, so no event of a later
    // pass fires before the state is left.
    to = ExitLimit(from, to);
    // Set before the events fire, so a method that reads NormalizedTime sees the end of the step.
    current_.time = to;
    unsigned switchCount = switchCount_;
    // If an event method switches the state, the blend and the transitions wait for the next
    // update, so the new state is first posed at its start.
    if (FireEvents(from, to, switchCount)) {
        AdvanceBlend(step);
        TakeTransition();
    }
    if (current_.state >= 0) ApplyPose();
}

double Animator::ExitLimit(double from, double to) const {
    const AnimatorState& state = controller_->States()[current_.state];
    double length = Length(current_.state);
    auto clip = [&](int index, double limit) {
        const AnimatorTransition& t = controller_->Transitions()[index];
        // Conditions are read before this step's events fire. A parameter set by one of those
        // events does not shorten the step, but TakeTransition sees it afterwards.
        if (!t.exitTime || !ConditionsHold(t)) return limit;
        if (t.from == AnimatorTransition::AnyState && t.to == current_.state) return limit;
        double at = *t.exitTime * length;
        // The limit can only come down, so the earliest exit wins. With length 2 and exit time
        // 0.75 the exit is at 1.5, and a step from 1.4 to 1.7 ends there. An exit already passed
        // sets no limit; TakeTransition can still take it.
        return at > from && at < limit ? at : limit;
    };
    for (int index : controller_->AnyStateTransitions()) to = clip(index, to);
    for (int index : state.transitions) to = clip(index, to);
    return to;
}

bool Animator::FireEvents(double from, double to, unsigned switchCount) {
    const AnimatorState& state = controller_->States()[current_.state];
    const auto& events = state.clip->Events();
    if (events.empty()) return true;
    double length = state.clip->Length();
    // Passes of a looping state; a non-looping one has only the first.
    long long firstPass = state.loop ? static_cast<long long>(std::floor(from / length)) : 0;
    long long lastPass = state.loop ? static_cast<long long>(std::floor(to / length)) : 0;
    // A long step may cover several passes. With length 2 and a step from 1.5 to 4.5, passes 0 to
    // 2 are checked, and an event at 0.5 fires for 2.5 and 4.5 but not for 0.5, which lies before
    // the step.
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& event : events) {
            double at = static_cast<double>(pass) * length + event.time;
            // An event at time 0 belongs to the start of its pass, just after the end of the pass
            // before: it fires once time moves on from there, so a state left exactly at the end
            // of a pass does not fire the next pass's first events.
            bool due = event.time == 0 ? from <= at && at < to : from < at && at <= to;
            if (!due) continue;
            if (AnimationEvents::Send(GetGameObject(), event) == 0)
                WarnOnce("animation event " + event.method + " of clip \"" + state.clip->Path() +
                         "\" has no receiver on '" + GetGameObject().Path() + "'");
            // A method may have switched the state or stopped the animator: the rest is not due.
            if (switchCount_ != switchCount || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::AdvanceBlend(double step) {
    if (!blending_) return;
    blendElapsed_ += step;
    // The old state keeps moving while it fades out, but its events no longer fire, since
    // FireEvents looks only at the current state.
    from_.time += step * controller_->States()[from_.state].speed;
    if (blendElapsed_ >= blendDuration_) blending_ = false;
}

void Animator::TakeTransition() {
    const AnimatorState& state = controller_->States()[current_.state];
    double length = Length(current_.state);
    auto ready = [&](int index) {
        const AnimatorTransition& t = controller_->Transitions()[index];
        // From any state never means into itself: that would restart the state on every frame.
        if (t.from == AnimatorTransition::AnyState && t.to == current_.state) return false;
        if (!ConditionsHold(t)) return false;
        // Exit times count whole passes: 1.5 with length 2 means 3 s into the state. ExitLimit
        // stops the time at this same product, so the comparison holds when the step was cut here.
        return !t.exitTime || current_.time >= *t.exitTime * length;
    };
    // One transition per update, the first that is ready: from any state first, then the state's own.
    for (int index : controller_->AnyStateTransitions())
        if (ready(index))
            return SwitchTo(controller_->Transitions()[index].to, controller_->Transitions()[index].duration);
    for (int index : state.transitions)
        if (ready(index))
            return SwitchTo(controller_->Transitions()[index].to, controller_->Transitions()[index].duration);
}

// A transition without conditions always holds, so its exit time alone decides when it is taken.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions)
        if (!c.Holds(parameters_[c.parameter])) return false;
    return true;
}

void Animator::ApplyPose() {
    const AnimationClip& clip = *controller_->States()[current_.state].clip;
    if (blending_) {
        // SwitchTo starts a blend only for a duration above 0, so the division is sound. With a
        // duration of 0.5 and steps of 0.125 the weights are 0.25, 0.5 and 0.75, and the fourth
        // step ends the blend and applies the plain pose.
        float weight = static_cast<float>(blendElapsed_ / blendDuration_);
        pose_.Apply(GetGameObject(), clip, SampleTime(current_),
                    controller_->States()[from_.state].clip.get(), SampleTime(from_), weight);
    } else {
        pose_.Apply(GetGameObject(), clip, SampleTime(current_));
    }
}

double Animator::Length(int state) const {
    return controller_->States()[state].clip->Length();
}

// Playback time grows without wrapping, so it is brought into the clip here. With length 2, time
// 4.5 samples 0.5 in a looping state and 2 in one that does not loop. A looping state exactly at
// the end of a pass samples 0, the start of the next.
double Animator::SampleTime(const Playback& playback) const {
    double length = Length(playback.state);
    return controller_->States()[playback.state].loop ? std::fmod(playback.time, length)
                                                      : std::min(playback.time, length);
}

void Animator::WarnOnce(const std::string& message) const {
    // Remembers the full text per animator, so a problem met on every frame is logged once while a
    // different name still gets its own warning.
    if (warned_.insert(message).second) Debug::LogWarning(message);
}

std::string Animator::Describe() const {
    return "Animator on '" + GetGameObject().Path() + "'";
}

}  // namespace engine
