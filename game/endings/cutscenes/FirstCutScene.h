#pragma once
// The intro of every game: a news anchor, a vest tossed away and changing backgrounds. Its end
// starts play.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/endings/cutscenes/CutScene.h"

class FirstCutScene final : public CutScene {
public:
    engine::Ref<engine::Animator> newsAnchor;
    engine::Ref<engine::Transform> vest;
    engine::Ref<engine::GameObject> bg_1, bg_2, bg_3;
    engine::Ref<engine::GameObject> bg_2_scene1, bg_2_scene2, bg_2_scene3;
    // How far the vest flies from the intro's own position, in the scene's world units.
    float vestTossHeight = 600;
    float vestTossDistance = 250;

    void BeginCutScene();
    void NewsAnchorFear();
    void NewsAnchorReadyUndress();
    void NewsAnchorStartUndress();
    void VestAnim();
    void ChangeToOut();
    void ChangeToPlayerHome();
    void SkipBtnClick() override;
    void SuccessEvent();
    void SaveState();
    void ResetState();

private:
    void SwitchAnchor(const char* state);

    engine::Vector3 vestStartPos{};
    bool wasSaveState = false;
};
