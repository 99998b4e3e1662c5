/*
 * Builds a floor, ten trigger boxes and 300 rigid bodies, then times single physics steps over
 * them. Each object is created deferred and activated only once its components and position are
 * set. The measured loop calls the world's Step directly instead of running engine frames, which
 * keeps other frame work out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;

// The cast relies on AddComponentDeferred returning the component it was given. Callers set fields
// through the reference before the object is activated.
template <class T>
T& AddDeferred(GameObject& g) {
    return static_cast<T&>(g.AddComponentDeferred(std::make_unique<T>()));
}

// One physics step over 300 falling bodies (boxes and balls) piling up on a floor, with a few
// trigger zones among them; every 100 steps they are put back up by code, so the pile never sleeps.
void BM_PhysicsStepThreeHundredBodies(benchmark::State& state) {
    engine::Engine e;
    GameObject& floor = GameObject::CreateDeferred("Floor", nullptr, nullptr);
    AddDeferred<engine::BoxCollider2D>(floor).size = {60, 1};
    floor.ActivateCreated();
    for (int i = 0; i < 10; ++i) {
        GameObject& zone = GameObject::CreateDeferred("Zone", nullptr, nullptr);
        zone.GetTransform().SetPosition({-27.0f + 6.0f * static_cast<float>(i), 2});
        auto& box = AddDeferred<engine::BoxCollider2D>(zone);
        box.size = {2, 2};
        box.isTrigger = true;
        zone.ActivateCreated();
    }
    std::vector<GameObject*> bodies;
    // Rows of 30, spaced 1.7 so that bodies 1 unit across start apart: body 31 is column 1, row 1,
    // at (-23.3, 3.7). The list is captured by reference, so it can be filled later.
    auto place = [&] {
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->GetTransform().SetPosition(
                {-25.0f + 1.7f * static_cast<float>(i % 30), 2.0f + 1.7f * static_cast<float>(i / 30)});
    };
    for (int i = 0; i < 300; ++i) {
        GameObject& g = GameObject::CreateDeferred("Body", nullptr, nullptr);
        AddDeferred<engine::Rigidbody2D>(g);
        if (i % 2)
            AddDeferred<engine::BoxCollider2D>(g).size = {1, 1};
        else
            AddDeferred<engine::CircleCollider2D>(g).radius = 0.5f;
        bodies.push_back(&g);
    }
    place();
    for (GameObject* g : bodies) g->ActivateCreated();

    auto& world = engine::PhysicsWorld2D::Current();
    int steps = 0;
    for (auto _ : state) {
        // The pause keeps the 300 position writes out of the measured time.
        if (++steps % 100 == 0) {
            state.PauseTiming();
            place();
            state.ResumeTiming();
        }
        world.Step(0.02f);
    }
}
BENCHMARK(BM_PhysicsStepThreeHundredBodies);

}  // namespace
