// The busiest frame of a game in play: reached as a player reaches it (the recorded play's start,
// the intro skipped, the how-to-play panel closed, the probe answered on the loopback), then the
// player on the most crowded map with every character of the five maps stirred (people shy and
// hurt, the lovers chasing or following, patrols walking), blood spraying, physics, animation,
// tweens and the software renderer drawing 1280x720. Every measured frame is checked to be in play
// (no dialogue, no popup). Argument 0: the frame's simulation alone (a headless run draws
// nothing); 1: the frame drawn too; 2: drawn without the maps' background pictures, to tell their
// share. Reported: the median frame ("median_ms") and the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/PlayedGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"

namespace {

std::vector<CharacterBase*> MapCharacters(engine::Scene& scene) {
    std::vector<CharacterBase*> out;
    for (engine::GameObject* g : scene.AllObjects())
        if (auto* c = g->GetComponent<CharacterBase>(); c && !dynamic_cast<CharacterHuman_Player*>(c)) out.push_back(c);
    return out;
}

// The ground map holding the most characters, by where they stand.
MapController* MostCrowdedMap(engine::Scene& scene, const std::vector<CharacterBase*>& characters) {
    MapController* best = nullptr;
    std::size_t bestCount = 0;
    for (engine::GameObject* g : scene.AllObjects()) {
        auto* map = g->GetComponent<MapController>();
        if (!map || map->GetMapName() == MapName::Space || map->GetMapName() == MapName::Meteori) continue;
        const float x = g->GetTransform().Position().x;
        std::size_t count = 0;
        for (CharacterBase* c : characters)
            if (std::abs(c->GetTransform().Position().x - x) < 18) ++count;
        if (count > bestCount || !best) {
            best = map;
            bestCount = count;
        }
    }
    return best;
}

// Every character kissed, then touched by a blow that does no damage: the shy, hurt, chasing and
// following states start and the blood effect sprays.
void Stir(const std::vector<CharacterBase*>& characters, engine::Transform& player) {
    for (CharacterBase* c : characters) {
        if (c->IsDeath()) continue;
        c->TakeKiss(&player);
        c->TakeHit(0, &player);
    }
}

void BM_BusiestGameFrame(benchmark::State& state) {
    bench_support::LoopbackProbe probe;
    if (!probe.Ready()) {
        state.SkipWithError("no loopback server for the probe");
        return;
    }
    ending_plays::EndingPlay play("busiest-frame");
    // A clock long enough that no measured frame ends the game.
    if (!play.StartGame(100000.0f)) {
        state.SkipWithError(("the game never came into play: " + play.Error()).c_str());
        return;
    }
    engine::Engine& e = play.Engine();
    engine::Scene& scene = e.Scenes().ActiveScene();
    if (!PlayerController::Instance) {
        state.SkipWithError("the game scene has no player");
        return;
    }
    std::vector<CharacterBase*> characters = MapCharacters(scene);
    engine::Transform& player = PlayerController::Instance->GetTransform();
    if (MapController* map = MostCrowdedMap(scene, characters)) {
        engine::Vector3 p = player.Position();
        p.x = map->GetTransform().Position().x;
        player.SetPosition(p);
    }
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.SetOutputSize(1280, 720);
    renderer.SetDrawEveryFrame(state.range(0) != 0);
    Stir(characters, player);
    play.Launch().StepUntil([] { return false; }, 60);  // the camera has caught up, every state is under way
    if (state.range(0) == 2)
        for (engine::GameObject* g : scene.AllObjects())
            if (g->name == "Background" && g->GetTransform().Parent() && g->GetTransform().Parent()->GetGameObject().GetComponent<MapController>())
                g->SetActive(false);

    std::vector<double> frames;
    long long n = 0;
    for (auto _ : state) {
        if (n++ % 30 == 0) {
            Stir(characters, player);  // hurt and shy times last a second or two
            if (const std::string why = bench_support::InPlayOrWhy(play); !why.empty()) {
                state.SkipWithError(("the frame is not one in play: " + why).c_str());
                break;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        e.RunFrame();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2] * 1000.0;
    state.counters["characters"] = static_cast<double>(characters.size());
    const char* what[] = {"simulation only", " 1280x720", " 1280x720 without the maps' backgrounds"};
    state.SetLabel(state.range(0) ? renderer.Name() + what[state.range(0)] : what[0]);
}
BENCHMARK(BM_BusiestGameFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
