#pragma once
// A cut scene: pictures and figures driven by its dialogue, whose sentence events the scene data
// binds to the cut scene's steps.
#include "engine/core/Behaviour.h"
#include "game/endings/cutscenes/CutSceneName.h"
#include "game/endings/dialogue/Dialogue.h"

class CutScene : public engine::Behaviour {
public:
    CutSceneName cutSceneName = CutSceneName::FirstCutScene;
    Dialogue dialogue;

    // Bound to the cut scene's skip button.
    virtual void SkipBtnClick() = 0;
};
