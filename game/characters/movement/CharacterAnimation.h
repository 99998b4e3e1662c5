/*
 * Sends animation requests along two paths: WalkAnim and IdleAnim set the animator's State integer
 * and are remembered, while the other poses cross-fade straight to a state by name.
 */
#pragma once
// The one place that talks to a character's animator: fixed state names and the walk parameter.
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

class CharacterAnimation : public engine::Behaviour {
public:
    // These numbers are what the animator receives in State, so they must agree with its
    // transitions.
    enum class States : std::int32_t { Idle = 0, Walk = 1 };

    engine::Ref<engine::Animator> animator;

    void NormalAttack() { CrossFade("Hit"); }
    void BaseballBatAttack() { CrossFade("Melee"); }
    void GunAttack() { CrossFade("Shoot"); }
    void WalkAnim() { SetState(States::Walk); }
    void IdleAnim() { SetState(States::Idle); }
    void CrossFadeIdle() { CrossFade("Idle"); }
    void KissAnim() { CrossFade("Kiss"); }
    void HitDmgAnim() { CrossFade("HitDmg"); }
    void ShyAnim() { CrossFade("Shy"); }
    void DieAnim() { CrossFade("Die"); }
    void InLoveAnim() { CrossFade("InLove"); }
    void SitdownAnim() { CrossFade("Sitdown"); }

    // Reports the last WalkAnim or IdleAnim request, even if no animator was there to take it;
    // cross-fades such as Die or CrossFadeIdle leave it unchanged.
    States CurrentStates() const { return states; }

private:
    void CrossFade(const std::string& state) {
        if (engine::Animator* a = animator.Get()) a->CrossFade(state, 0);
    }
    void SetState(States value) {
        states = value;
        if (engine::Animator* a = animator.Get()) a->SetInteger("State", static_cast<int>(value));
    }

    States states = States::Idle;
};
