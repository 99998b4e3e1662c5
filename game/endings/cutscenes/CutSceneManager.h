#pragma once
// Finds a cut scene of the scene by name and starts the intro.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "game/endings/cutscenes/CutScene.h"

class EarthAndMeteoriCutScene;

class CutSceneManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<CutSceneManager> Instance;

    bool isKeptAcrossScenes = false;
    std::vector<engine::Ref<CutScene>> cutScenes;
    engine::Ref<EarthAndMeteoriCutScene> earthAndMeteoriCutScene;

    // The first cut scene of that name, or nullptr.
    CutScene* GetCutSceneByName(CutSceneName name) const;
    void ShowFirstCutScene();

protected:
    void Awake() override;
};
