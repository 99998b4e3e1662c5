// One frame of N shipped figures (human and dog rigs) animated by their own controllers, half of them
// walking and half standing, with nothing else in the scene: the frame is the animators' cost.
// Argument: N (10, 100, 1000); "per_figure_us" is the frame over N. Every animator is checked to
// be in the state its parameter asks for before the frames are timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/ObjectTreeBuilder.h"

namespace {

using nlohmann::json;

void BM_AnimatedFiguresFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine e;
    game::RegisterGameTypes();
    json objects = json::array();
    for (int i = 0; i < count; ++i) {
        const char* rig = i % 4 == 3 ? "prefabs/characters/DogRig.json" : "prefabs/characters/HumanRig.json";
        objects.push_back({{"prefab", rig},
                           {"name", "Figure" + std::to_string(i)},
                           {"transform", {{"position", {1.5 * i, 0, 0}}}}});
    }
    auto scene = std::make_unique<engine::Scene>("AnimatorBench");
    engine::ObjectTreeBuilder("animator bench", e.Service<engine::AssetCache>())
        .BuildScene({{"objects", objects}}, *scene);
    e.Scenes().SwitchTo(std::move(scene));
    e.RunFrame();
    std::vector<engine::Animator*> animators;
    for (engine::GameObject* g : e.Scenes().ActiveScene().AllObjects())
        if (auto* a = g->GetComponent<engine::Animator>()) animators.push_back(a);
    if (static_cast<int>(animators.size()) != count) {
        state.SkipWithError(("animators: " + std::to_string(animators.size())).c_str());
        return;
    }
    // The parameter the characters' code sets: 1 walks, 0 stands.
    for (size_t i = 0; i < animators.size(); ++i) animators[i]->SetInteger("State", i % 2 == 0 ? 1 : 0);
    e.RunFrames(90);  // every clip well under way, some past their first loop
    for (size_t i = 0; i < animators.size(); ++i) {
        const std::string& name = animators[i]->CurrentStateName();
        if (name != (i % 2 == 0 ? "Walk" : "Idle")) {
            state.SkipWithError(("figure " + std::to_string(i) + " is in state \"" + name + "\"").c_str());
            return;
        }
    }
    for (auto _ : state) e.RunFrame();
    state.counters["per_figure_us"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatedFiguresFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
