// The first build of a shipped scene in a process, as a player's run meets it: reading and parsing
// its files, building the templates of its prefabs and their instances, reading their fields and
// assets (sprites, clips, animations), the switch and the creation calls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "bench/support/LoopbackProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"

namespace {

// A fresh engine on a data folder of its own (a first launch), the boot scene opened as the
// executable opens it. Argument 0 then times the home scene's build; argument 1 builds the home
// scene and times the game scene's, which meets the prefabs and assets the two share already
// loaded, as the played game does.
void BM_FirstSceneBuild(benchmark::State& state) {
    bench_support::LoopbackProbe probe;
    if (!probe.Ready()) {
        state.SkipWithError("no loopback server for the probe");
        return;
    }
    const bool game = state.range(0) != 0;
    const std::string name = game ? "MainScene" : "HomeScene";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::EngineConfig config;
        config.dataDir = data.string();
        config.seed = 1;
        auto e = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
        game::OpenFirstScene();
        if (game) engine::SceneLoader::LoadScene("HomeScene");
        const auto start = std::chrono::steady_clock::now();
        engine::SceneLoader::LoadScene(name);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (e->Scenes().ActiveScene().Name() != name || e->Scenes().ActiveScene().RootObjects().empty()) {
            state.SkipWithError("the scene was not built");
            break;
        }
        state.counters["objects"] = static_cast<double>(e->Scenes().ActiveScene().AllObjects().size());
        e.reset();
    }
    std::filesystem::remove_all(data);
    state.SetLabel(name);
}
BENCHMARK(BM_FirstSceneBuild)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
