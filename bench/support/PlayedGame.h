#pragma once
// The game reached the way a player reaches it, for benchmarks: the recorded play's scripted input
// from the first launch (the home menu's start, the intro skipped, the how-to-play panel closed),
// with the start-up's probe answered on the loopback (LoopbackProbe). The benchmark checks the
// state it measures with InPlayOrWhy before it times a frame.
#include <string>

#include "bench/support/LoopbackProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

// The test fixtures of the source tree: the local ad networks' settings the play uses.
#ifndef TEST_FIXTURES
#define TEST_FIXTURES ENGINE_SOURCE_ASSETS "/../tests/fixtures"
#endif
#include "tests/e2e/EndingPlay.h"

namespace bench_support {

// Empty when the frame is one in play (InGamePlay, no dialogue, no popup); otherwise what it is.
inline std::string InPlayOrWhy(ending_plays::EndingPlay& play) {
    if (!GamePlayManager::Instance) return "no game-play manager";
    if (GamePlayManager::Instance->GamePlayState() != GamePlayState::InGamePlay) return "not in play";
    if (play.Find("DialogueCanvas/Popup")) return "the dialogue box shows";
    for (engine::Scene* scene : play.Engine().Scenes().LoadedScenes())
        for (engine::GameObject* g : scene->AllObjects())
            if (g->ActiveInHierarchy() && g->name.rfind("UICanvas", 0) == 0) return "a popup shows (" + g->name + ")";
    return "";
}

}  // namespace bench_support
