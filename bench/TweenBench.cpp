// Tween phase cost with a thousand tweens, and the heap allocations it makes per frame (0 expected
// once the pools have grown: running tweens and reused slots allocate nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
std::atomic<long long> allocations{0};
// Out of line, so the compiler does not pair an inlined free() with the new-expressions it sees.
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
}  // namespace

// Counts every allocation of the process; the benchmarks read the count around the tween phase.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

// Brackets the Tweens phase with two hooks: one added before the tween runner's, one after it.
struct PhaseAllocations {
    long long atStart = 0, total = 0, frames = 0;
    void HookBefore(engine::Engine& e) {
        e.AddPhaseHook(engine::FramePhase::Tweens, [this] { atStart = allocations.load(); });
    }
    void HookAfter(engine::Engine& e) {
        e.AddPhaseHook(engine::FramePhase::Tweens, [this] {
            total += allocations.load() - atStart;
            ++frames;
        });
    }
    double PerFrame() const {
        return frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
    }
};

std::vector<engine::Transform*> MakeObjects(int n) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < n; ++i) out.push_back(&engine::GameObject::Create("Tweened").GetTransform());
    return out;
}

// A thousand endless tweens updated every frame: moves, scales and getter/setter values.
void BM_ThousandRunningTweens(benchmark::State& state) {
    engine::Engine e;
    PhaseAllocations phase;
    phase.HookBefore(e);
    engine::Tweens::SetCapacity(1000, 10);
    auto objects = MakeObjects(1000);
    std::vector<float> values(1000);
    for (int i = 0; i < 1000; ++i) {
        engine::Transform& t = *objects[static_cast<std::size_t>(i)];
        switch (i % 3) {
            case 0:
                engine::Tweens::Move(t, {10, 5, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Tweens::Scale(t, 2.0f, 0.7f).SetLoops(-1).SetEase(engine::Ease::InOutSine);
                break;
            default: {
                float* v = &values[static_cast<std::size_t>(i)];
                engine::Tweens::To(
                    t, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
        }
    }
    phase.HookAfter(e);
    e.RunFrames(10);  // warm up
    phase = {phase.atStart, 0, 0};
    for (auto _ : state) e.RunFrame();
    state.counters["tween_allocs_per_frame"] = phase.PerFrame();
}
BENCHMARK(BM_ThousandRunningTweens);

// A thousand short tweens made and ended every frame, reusing pooled slots.
void BM_ThousandTweensMadeEachFrame(benchmark::State& state) {
    engine::Engine e;
    PhaseAllocations phase;
    phase.HookBefore(e);
    engine::Tweens::SetCapacity(2000, 10);
    auto objects = MakeObjects(1000);
    phase.HookAfter(e);
    auto makeAll = [&] {
        for (engine::Transform* t : objects) engine::Tweens::MoveX(*t, 3.0f, 0.0f);
    };
    for (int i = 0; i < 10; ++i) {
        makeAll();
        e.RunFrame();
    }
    phase = {phase.atStart, 0, 0};
    long long making = 0;
    for (auto _ : state) {
        const long long before = allocations.load();
        makeAll();
        making += allocations.load() - before;
        e.RunFrame();
    }
    state.counters["make_allocs_per_frame"] =
        static_cast<double>(making) / static_cast<double>(state.iterations());
    state.counters["tween_allocs_per_frame"] = phase.PerFrame();
}
BENCHMARK(BM_ThousandTweensMadeEachFrame);

}  // namespace
