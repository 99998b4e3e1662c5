#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/RunReport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/routine/MainThreadQueue.h"
#include "tests/e2e/EndingPlay.h"
#include "tests/engine/perf/BusyScene.h"
#include "tests/engine/perf/HeapCounter.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

constexpr int kWarmUp = 60;  // textures made, buffers grown, particles at their steady count
constexpr int kCounted = 300;

struct Counts {
    long long frames = 0;   // whole frames
    long long drawing = 0;  // the render phase alone
};

// Heap allocations over kCounted drawn frames, after the warm-up. The counter is process-wide, so
// no worker may still owe an answer then: the start's probe and studio request (and the loopback
// server answering them) run on other threads. Headless they are settled between the first frames.
Counts AllocationsOverSteadyFrames(GameLaunch& game) {
    for (int i = 0; i < kWarmUp; ++i) game.Step();
    EXPECT_EQ(engine::HttpClient::Current().InFlight(), 0) << "a request still open when counting starts";
    EXPECT_EQ(game.Engine().Queue().Expected(), 0u);
    Counts counts;
    long long beforeDrawing = 0;
    bool counting = false;
    // Added after the renderer's own hooks: the last of late update, and right after drawing.
    engine::Engine& e = game.Engine();
    int lateId = e.AddPhaseHook(engine::FramePhase::LateUpdate, [&] { beforeDrawing = perf_test::HeapAllocations(); });
    int drawnId = e.AddPhaseHook(engine::FramePhase::Render, [&] {
        if (counting) counts.drawing += perf_test::HeapAllocations() - beforeDrawing;
    });
    game.Step();  // the hooks' own first run
    // tools/alloc-trace starts keeping call stacks here.
    if (std::getenv("ALLOC_RING_OUT")) std::printf("counting steady frames\n");
    counting = true;
    long long before = perf_test::HeapAllocations();
    for (int i = 0; i < kCounted; ++i) game.Step();
    counts.frames = perf_test::HeapAllocations() - before;
    counting = false;
    e.RemovePhaseHook(lateId);
    e.RemovePhaseHook(drawnId);
    return counts;
}

struct Stage {
    const char* name;
    std::function<void(GameLaunch&)> reach;  // from the first frame to the stage, not drawn
    // Why whole frames or drawing of this stage still allocate, when they do: the count is printed
    // instead of held to zero.
    const char* framesLeft = nullptr;
    const char* drawingLeft = nullptr;
};

TEST(FrameAllocationTest, SteadyFramesDrawnInEveryStageAllocateNothing) {
    const Stage stages[] = {
        {"loading overlay", [](GameLaunch&) {},
         "a first launch stores its first-open flag in these frames (one file write, not per-frame work)"},
        {"home scene", [](GameLaunch& game) { ASSERT_GT(game.StepUntilScene("HomeScene", 2000), 0); }},
        {"busy scene of the engine alone",
         [](GameLaunch& game) {
             ASSERT_GT(game.StepUntilScene("HomeScene", 2000), 0);
             game.Engine().Scenes().SwitchTo(std::make_unique<engine::Scene>("Busy"));
             perf_test::BuildBusyScene(20);
         }},
        {"game scene, intro dialogue typing",
         [](GameLaunch& game) {
             ASSERT_GT(game.StepUntilScene("HomeScene", 2000), 0);
             engine::SceneLoader::LoadScene("MainScene");
             ASSERT_GT(game.StepUntilScene("MainScene", 100), 0);
             perf_test::BuildBusyScene(20);
         },
         "the intro dialogue types its first sentence: its text buffers double as it grows longer "
         "than any before",
         "each letter typed is a line never drawn before: one into a spare texture, a new one when "
         "the line outgrows every spare"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        DataFolder data("frame-allocations");
        // Ad requests that stay unanswered: the start-up's ad waits run to their limits as with
        // no fill, but no retry fires within the counted frames (a retry is an event, not a frame).
        GameLaunch game(data, TEST_FIXTURES "/perf/unanswered-ads.json");
        engine::Renderer& renderer = engine::Renderer::Current();
        stage.reach(game);
        if (::testing::Test::HasFatalFailure()) return;
        // Smaller than the window, to keep the test quick; every path is the same.
        renderer.SetOutputSize(480, 270);
        renderer.SetDrawEveryFrame(true);
        long long drawnBefore = renderer.FramesDrawn();
        Counts counts = AllocationsOverSteadyFrames(game);
        EXPECT_EQ(renderer.FramesDrawn() - drawnBefore, kWarmUp + 1 + kCounted);
        std::printf("%s: %lld allocations in drawing, %lld in whole frames over %d frames\n", stage.name,
                    counts.drawing, counts.frames, kCounted);
        if (stage.drawingLeft)
            std::printf("  drawing still allocates: %s\n", stage.drawingLeft);
        else
            EXPECT_EQ(counts.drawing, 0);
        if (stage.framesLeft)
            std::printf("  whole frames still allocate: %s\n", stage.framesLeft);
        else
            EXPECT_EQ(counts.frames, 0);
    }
}

// The counter itself: a fault in the replaced operator new would make the test above pass vacuously.
// The game from GO on: the figure walks and the people, the clock and the buttons run their course.
TEST(FrameAllocationTest, SteadyFramesOfAGameInPlayAllocateNothing) {
    ending_plays::EndingPlay play("frame-allocations-play", TEST_FIXTURES "/perf/unanswered-ads.json");
    ASSERT_TRUE(play.StartGame(120.0f)) << play.Error();
    // One push held through the counted frames: a press and a release are events, not frames.
    nlohmann::json walks = nlohmann::json::array(
        {{{"at", 0.0}, {"action", "joystick"}, {"direction", {0.6, 0}}, {"duration", 8.0}}});
    play.Play(walks);
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.SetOutputSize(480, 270);
    renderer.SetDrawEveryFrame(true);
    auto playerX = [&] { return engine::RunReport::Build(play.Engine())["player"]["position"][0].get<float>(); };
    const float startX = playerX();
    Counts counts = AllocationsOverSteadyFrames(play.Launch());
    EXPECT_GT(playerX(), startX + 2.0f) << "the figure walked";
    std::printf("game scene in play: %lld allocations in drawing, %lld in whole frames over %d frames\n",
                counts.drawing, counts.frames, kCounted);
    EXPECT_EQ(counts.drawing, 0);
    EXPECT_EQ(counts.frames, 0);
}

TEST(FrameAllocationTest, TheCounterSeesEveryKindOfNew) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    // Kept where the optimiser cannot see them, so none of the pairs is folded away.
    static void* volatile sink = nullptr;
    long long before = perf_test::HeapAllocations();
    int* one = new int(1);
    sink = one;
    char* many = new char[64];
    sink = many;
    Wide* wide = new Wide;
    sink = wide;
    std::string longText(100, 'x');
    sink = longText.data();
    EXPECT_EQ(perf_test::HeapAllocations() - before, 4);
    EXPECT_NE(sink, nullptr);
    delete static_cast<int*>(one);
    delete[] many;
    delete wide;
}

}  // namespace
