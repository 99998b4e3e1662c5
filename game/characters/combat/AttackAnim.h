/*
 * Keeps the attackAnimPlaying flag of a CharacterAttack in step with an animator state, raising it
 * on entry and clearing it on exit.
 */
#pragma once
// Marks an animator state during which its character counts as attacking.
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/core/GameObject.h"
#include "game/characters/combat/CharacterAttack.h"

class AttackAnim final : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) override { SetPlaying(animator, true); }
    void OnStateExit(engine::Animator& animator) override { SetPlaying(animator, false); }

private:
    // The search goes up the hierarchy, so the animator may sit below the character; without a
    // CharacterAttack nothing happens.
    static void SetPlaying(engine::Animator& animator, bool playing) {
        if (auto* attack = animator.GetGameObject().GetComponentInParent<CharacterAttack>(true))
            attack->attackAnimPlaying = playing;
    }
};
