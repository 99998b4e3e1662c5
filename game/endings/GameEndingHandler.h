#pragma once
// Scene records that bind an ending record to what its choice sets off.
#include <memory>

#include "engine/data/SceneEvent.h"
#include "game/endings/GameEndingSO.h"
#include "game/endings/cutscenes/CutSceneName.h"

struct GameEndingHandler {
    std::shared_ptr<GameEndingSO> gameEnding;
    engine::SceneEvent successEvent;
};

struct DialogEndingHandler : GameEndingHandler {
    CutSceneName cutSceneName = CutSceneName::NormalEnd;  // the cut scene whose dialogue tells it
};
