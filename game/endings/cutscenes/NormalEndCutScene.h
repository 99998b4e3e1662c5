#pragma once
// The cut scene of one ending; its dialogue's end unlocks the ending and returns home.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "game/endings/cutscenes/CutScene.h"

class NormalEndCutScene final : public CutScene {
public:
    engine::Ref<engine::Animator> you;
    engine::Ref<engine::GameObject> cutScene;

    void BeginCutScene();
    void NewsAnchorHit();
    void NewsAnchorIdle();
    void NewsAnchorVib();
    void SkipBtnClick() override;
    // Runs once per cut scene: a second end or skip during the unlock wait changes nothing.
    void SuccessEvent();

private:
    engine::Task<> UnlockAndGoHome();
    bool m_hasEnded = false;
};
