/*
 * Times engine frames whose scene work is a thousand trivial updates, and supplies the main
 * function that runs the registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

class Spinner : public engine::Behaviour {
protected:
    void Update() override { angle += 1.0f; }

public:
    float angle = 0;
};

// One frame over a scene of a thousand updating objects.
void BM_FrameWithThousandBehaviours(benchmark::State& state) {
    engine::Engine e;
    // Created before the timed loop, so set-up stays out of the result.
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("spinner").AddComponent<Spinner>();
    for (auto _ : state) e.RunFrame();
}
BENCHMARK(BM_FrameWithThousandBehaviours);

}  // namespace

BENCHMARK_MAIN();
