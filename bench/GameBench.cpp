// Whole-game and drawing costs: a headless minute of the real game, the first frame after start,
// and single drawn frames of the loading overlay and of a busy game scene on each renderer.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "bench/support/LoopbackProbe.h"
#include "game/flow/GamePlayManager.h"
#include "tests/engine/perf/BusyScene.h"

namespace {

// A data folder of its own for each run, so every run is a first launch.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("game-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

std::unique_ptr<engine::Engine> LaunchGame(const std::string& dataDir, const std::string& renderer = "") {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.renderer = renderer;
    config.seed = 1;
    auto e = std::make_unique<engine::Engine>(std::move(config));
    game::RegisterGameTypes();
    game::OpenFirstScene();
    return e;
}

// Waits for the frame's drawing to be done: a GPU driver may still be working when the calls return.
void FinishDrawing() {
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(engine::Renderer::Current().Native(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// 60 s of the game headless from a first launch, the probe answered on the loopback. Argument 0:
// left at the home screen (the loading overlay, then the home scene); 1: played as the recorded
// play plays it (the start tapped, the intro skipped, the how-to-play panel closed, then in play).
// Nothing is drawn, as in a run without --screenshot. "x_realtime": game seconds per real second.
void BM_HeadlessGameMinute(benchmark::State& state) {
    bench_support::LoopbackProbe probe;
    if (!probe.Ready()) {
        state.SkipWithError("no loopback server for the probe");
        return;
    }
    const bool played = state.range(0) != 0;
    for (auto _ : state) {
        ScratchFolder data;
        auto e = LaunchGame(data.Path());
        if (played) engine::ScriptedInput::LoadFile(ENGINE_SOURCE_ASSETS "/../tests/fixtures/game/endings/first-game.input.json");
        engine::RunFrameLoop(*e, {std::nullopt, 60.0});
        engine::SceneLoader::WaitForBackgroundWork();
        const std::string scene = e->Scenes().ActiveScene().Name();
        if (!played && scene != "HomeScene") state.SkipWithError("the minute did not stay at the home scene");
        if (played && (scene != "MainScene" || !GamePlayManager::Instance ||
                       GamePlayManager::Instance->GamePlayState() != GamePlayState::InGamePlay))
            state.SkipWithError("the played minute did not end in play");
    }
    state.counters["x_realtime"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(played ? "played" : "home screen");
}
BENCHMARK(BM_HeadlessGameMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// From nothing to the first frame of the game drawn and presented (headless: drawn into the
// offscreen target), against a minimal SDL program that makes the same renderer and presents once.
// The shutdown is not timed: it waits for the start-up's online check, which on a machine without
// a network is still resolving its host.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto data = std::make_unique<ScratchFolder>();
        auto e = LaunchGame(data->Path());
        e->RunFrame();
        engine::Renderer::Current().RenderFrame();
        FinishDrawing();
        state.PauseTiming();
        e.reset();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalSdlFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawColor(renderer, 32, 48, 74, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}
BENCHMARK(BM_MinimalSdlFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Window to window: from nothing to the first frame of the game presented in a 1280x720 window on
// SDL's dummy video driver, against a minimal SDL program that opens the same window, makes its
// default renderer and presents once. The probe is answered on the loopback. Teardown untimed.
void BM_StartToFirstPresentedWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    bench_support::LoopbackProbe probe;
    for (auto _ : state) {
        auto data = std::make_unique<ScratchFolder>();
        engine::EngineConfig config;
        config.headless = false;
        config.dataDir = data->Path();
        auto e = std::make_unique<engine::Engine>(std::move(config));
        auto window = std::make_unique<engine::Window>("bench", 1280, 720);
        game::RegisterGameTypes();
        game::OpenFirstScene();
        e->RunFrame();
        state.PauseTiming();
        if (engine::Renderer::Current().Offscreen() || engine::Renderer::Current().FramesDrawn() != 1)
            state.SkipWithError("the first frame was not presented in the window");
        e.reset();
        window.reset();
        data.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPresentedWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalSdlFirstWindowFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (auto _ : state) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        if (!renderer) {
            state.SkipWithError("no window renderer");
            break;
        }
        SDL_SetRenderDrawColor(renderer, 32, 48, 74, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        state.PauseTiming();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MinimalSdlFirstWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One drawn frame of the loading overlay at 1280x720 in software, the bar part filled.
void BM_DrawLoadingOverlayFrame(benchmark::State& state) {
    ScratchFolder data;
    auto e = LaunchGame(data.Path());
    for (int i = 0; i < 60; ++i) e->RunFrame();
    engine::Renderer& r = engine::Renderer::Current();
    for (auto _ : state) {
        r.RenderFrame();
        FinishDrawing();
    }
}
BENCHMARK(BM_DrawLoadingOverlayFrame)->Unit(benchmark::kMicrosecond);

// One drawn frame of the home scene.
void BM_DrawHomeSceneFrame(benchmark::State& state) {
    ScratchFolder data;
    auto e = LaunchGame(data.Path());
    while (e->Scenes().ActiveScene().Name() != "HomeScene" && e->TimeData().frameCount < 2000) {
        e->RunFrame();
        engine::SceneLoader::WaitForBackgroundWork();
    }
    engine::Renderer& r = engine::Renderer::Current();
    for (auto _ : state) {
        r.RenderFrame();
        FinishDrawing();
    }
}
BENCHMARK(BM_DrawHomeSceneFrame)->Unit(benchmark::kMicrosecond);

// A busy game frame: 50 characters of six turned parts, two particle fountains, texts and a
// joystick, simulated and drawn at 1280x720. Argument: 0 software, 1 OpenGL (offscreen driver).
void BM_BusyGameFrame(benchmark::State& state) {
    const std::string wanted = state.range(0) ? "opengl" : "software";
    engine::EngineConfig config;
    config.renderer = wanted;
    engine::Engine e(std::move(config));
    engine::Renderer& r = engine::Renderer::Current();
    if (r.Name() != wanted) {
        state.SkipWithError(("no " + wanted + " renderer here").c_str());
        return;
    }
    perf_test::BuildBusyScene(50);
    r.SetDrawEveryFrame(true);
    for (int i = 0; i < 60; ++i) e.RunFrame();
    for (auto _ : state) {
        e.RunFrame();
        FinishDrawing();
    }
    state.SetLabel(wanted);
}
BENCHMARK(BM_BusyGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
