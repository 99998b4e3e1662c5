// A game in play in the shipped scenes allocates nothing, counted at the C allocator on the main
// thread: operator new, the C library (a locale made and freed), SDL and every other caller. While
// the figure walks, the frame's simulation (everything before drawing) is held to zero; its
// drawing then makes a kept stretch for each picture that comes into view at a new size (SDL
// allocates its textures), which is printed. Standing, with the clock, the crowd and the drawing
// running, the whole frame is held to zero: text is put together from kept glyphs and the kept
// stretches are drawn without remapping.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/RunReport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "tests/e2e/EndingPlay.h"
#include "tests/engine/perf/MallocCounter.h"

namespace {

// Sets an environment variable for the scope and puts the earlier value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Empty in a frame of play (InGamePlay, no dialogue, no popup); otherwise what shows.
std::string InPlayOrWhy(ending_plays::EndingPlay& play) {
    if (!GamePlayManager::Instance || GamePlayManager::Instance->GamePlayState() != GamePlayState::InGamePlay)
        return "not in play";
    if (play.Find("DialogueCanvas/Popup")) return "the dialogue box shows";
    for (engine::Scene* scene : play.Engine().Scenes().LoadedScenes())
        for (engine::GameObject* g : scene->AllObjects())
            if (g->ActiveInHierarchy() && g->name.rfind("UICanvas", 0) == 0) return "a popup shows";
    return "";
}

TEST(MallocAllocationTest, AGameInPlayUnderAUtf8CultureAllocatesNothing) {
    if (!perf_test::MallocCounted()) GTEST_SKIP() << "a sanitizer's allocator takes the calls";
    constexpr int kWarmUp = 60, kCounted = 300;
    // The culture as a player's desktop sets it: its number formats are read through the locale.
    ScopedEnvironment culture("LC_ALL", "C.UTF-8");
    ending_plays::EndingPlay play("malloc-allocations-play", TEST_FIXTURES "/perf/unanswered-ads.json");
    ASSERT_TRUE(play.StartGame(120.0f)) << play.Error();
    // One push held through the counted frames: a press and a release are events, not frames.
    play.Play(nlohmann::json::array({{{"at", 0.0}, {"action", "joystick"}, {"direction", {0.6, 0}}, {"duration", 8.0}}}));
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.SetOutputSize(480, 270);
    renderer.SetDrawEveryFrame(true);
    auto playerX = [&] { return engine::RunReport::Build(play.Engine())["player"]["position"][0].get<float>(); };
    const float startX = playerX();
    for (int i = 0; i < kWarmUp; ++i) play.Launch().Step();
    ASSERT_EQ(InPlayOrWhy(play), "");
    long long beforeDrawing = 0, drawing = 0;
    bool counting = false;
    // Added after the renderer's own hooks: the last of late update, and right after drawing.
    engine::Engine& e = play.Engine();
    const int lateId = e.AddPhaseHook(engine::FramePhase::LateUpdate, [&] { beforeDrawing = perf_test::ThreadMallocCalls(); });
    const int drawnId = e.AddPhaseHook(engine::FramePhase::Render, [&] {
        if (counting) drawing += perf_test::ThreadMallocCalls() - beforeDrawing;
    });
    play.Launch().Step();  // the hooks' own first run
    // tools/alloc-trace starts keeping call stacks here.
    if (std::getenv("ALLOC_RING_OUT")) std::printf("counting steady frames\n");
    const long long drawnBefore = renderer.FramesDrawn();
    counting = true;
    const long long before = perf_test::ThreadMallocCalls();
    for (int i = 0; i < kCounted; ++i) play.Launch().Step();
    const long long calls = perf_test::ThreadMallocCalls() - before;
    counting = false;
    e.RemovePhaseHook(lateId);
    e.RemovePhaseHook(drawnId);
    EXPECT_EQ(InPlayOrWhy(play), "");
    EXPECT_EQ(renderer.FramesDrawn() - drawnBefore, kCounted);
    EXPECT_GT(playerX(), startX + 2.0f) << "the figure walked";
    std::printf("game scene in play under C.UTF-8: %lld allocation calls over %d frames, %lld of them in drawing\n",
                calls, kCounted, drawing);
    EXPECT_EQ(calls - drawing, 0) << "the simulation allocates";

    // The push ends; once the camera has settled on the figure, nothing new comes into view.
    play.Launch().StepUntil([] { return false; }, 8 * 60 - kWarmUp - kCounted + 90);
    ASSERT_EQ(InPlayOrWhy(play), "");
    const float standingX = playerX();
    if (std::getenv("ALLOC_RING_OUT")) std::printf("counting steady frames\n");
    const long long standingBefore = perf_test::ThreadMallocCalls();
    for (int i = 0; i < kCounted; ++i) play.Launch().Step();
    const long long standing = perf_test::ThreadMallocCalls() - standingBefore;
    EXPECT_EQ(InPlayOrWhy(play), "");
    EXPECT_EQ(renderer.FramesDrawn() - drawnBefore, 2 * kCounted + (8 * 60 - kWarmUp - kCounted + 90));
    EXPECT_NEAR(playerX(), standingX, 0.01f) << "the figure stood";
    std::printf("standing: %lld allocation calls over %d drawn frames\n", standing, kCounted);
    EXPECT_EQ(standing, 0) << "a frame of play allocates (tools/alloc-trace tells where)";
}

// The counter itself: a call it missed would let the test above pass vacuously.
TEST(MallocAllocationTest, TheCounterSeesEveryKindOfCallOnItsThread) {
    if (!perf_test::MallocCounted()) GTEST_SKIP() << "a sanitizer's allocator takes the calls";
    // Kept where the optimiser cannot see them, so no pair is folded away.
    static void* volatile sink = nullptr;
    const long long before = perf_test::ThreadMallocCalls();
    void* a = std::malloc(10);
    sink = a;
    void* b = std::calloc(4, 8);
    sink = b;
    a = std::realloc(a, 4000);
    sink = a;
    char* c = strdup("text");  // the C library's own call
    sink = c;
    int* d = new int(3);
    sink = d;
    EXPECT_EQ(perf_test::ThreadMallocCalls() - before, 5);
    long long other = -1, mine = -1;
    std::thread([&] {
        const long long start = perf_test::ThreadMallocCalls();
        void* e = std::malloc(8);
        sink = e;
        other = perf_test::ThreadMallocCalls() - start;
        std::free(e);
    }).join();
    EXPECT_EQ(other, 1) << "counted on the thread that calls";
    mine = perf_test::ThreadMallocCalls();
    void* f = std::malloc(8);
    sink = f;
    EXPECT_EQ(perf_test::ThreadMallocCalls() - mine, 1) << "another thread's calls are not this one's";
    std::free(f);
    EXPECT_NE(sink, nullptr);
    std::free(a);
    std::free(b);
    std::free(c);
    delete d;
}

}  // namespace
