// One frame of a map with N characters in their behaviour states (patrolling, chasing and striking
// the player, following it, standing, in the proportions 20:15:10:5), with physics and animation,
// without rendering. Argument: N (10, 50, 100, 1000); "per_character_us" is the frame over N, which
// stays the same when the cost grows linearly with the count. Every character is checked to be in
// its state, and the game in play, before the frames are timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/ObjectTreeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "game/characters/CharacterHuman.h"
#include "game/characters/states/CharacterChasingState.h"
#include "game/characters/states/CharacterFollowState.h"
#include "game/characters/states/CharacterIdleState.h"
#include "game/characters/states/CharacterPatrolState.h"
#include "game/flow/GamePlayManager.h"

namespace {

using nlohmann::json;

// A kind that starts in the state its `mode` names and runs it every frame.
class BenchCharacter : public CharacterHuman {
public:
    int mode = 0;  // 0 patrol, 1 chase the player, 2 follow the player, 3 stand
    // This state is registered as a field, so the scene data fills in its patrol points; the
    // chasing and follow states get their target in Start instead.
    CharacterPatrolState patrolState;
    CharacterChasingState chasingState;
    CharacterFollowState followState;
    CharacterIdleState idleState;

protected:
    void Start() override {
        // The lookup goes by root name, so the scene must hold a root called Player; without one
        // both targets are null.
        engine::GameObject* player = GetGameObject().GetScene()->FindRoot("Player");
        engine::Transform* target = player ? &player->GetTransform() : nullptr;
        // Targets are set before the switch below, so a state entered there already has its
        // player.
        chasingState.SetTarget(target);
        followState.SetTarget(target);
        if (mode == 0) SwitchState(patrolState);
        if (mode == 1) SwitchState(chasingState);
        if (mode == 2) SwitchState(followState);
        if (mode == 3) SwitchState(idleState);
    }
    void Update() override {
        // The check lets a character without a state pass the frame, such as one whose mode is
        // outside 0 to 3, for which Start picks none.
        if (currentState) currentState->OnUpdate(*this);
    }
};

json Character(int i, int count) {
    std::string name = "C" + std::to_string(i);
    // Integer division spreads any count over the fifty places. With a count of 10, k runs 0, 5,
    // 10 up to 45, which gives 4 patrolling, 3 chasing, 2 following and 1 standing. The count must
    // not be zero.
    const int k = i * 50 / count;  // the place in a group of fifty
    int mode = k < 20 ? 0 : k < 35 ? 1 : k < 45 ? 2 : 3;
    // Characters stand 1.2 apart from -30 rightwards. For 1000 the last is at 1168.8, and the
    // ground, widened to 2500 and centred on 0, reaches 1250.
    float x = -30.0f + 1.2f * static_cast<float>(i);
    // Ids carry the character's name, so references reach its own rig and patrol points, not a
    // neighbour's.
    auto rig = [&](const std::string& path) { return json{{"ref", name + "Rig"}, {"path", path}}; };
    // Zero damage and very large health keep the strikes from ending the fight, so the load stays
    // alike over many timed frames.
    json fields = {{"characterStat", {{"health", 1000000}, {"damage", 0}, {"movementSpeed", 2}}}, {"mode", mode}};
    // The points are the children A and B below, 3 units to either side. Every character has these
    // children, but only patrolling ones refer to them.
    if (mode == 0)
        fields["patrolState"] = {{"patrolPoints", {{{"ref", name + "A"}}, {{"ref", name + "B"}}}}};
    return {{"name", name},
            {"layer", 6},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components",
             {{{"type", "Rigidbody2D"}, {"fields", {{"freezeRotation", true}}}},
              {{"type", "CapsuleCollider2D"}, {"fields", {{"size", {0.7, 1.9}}, {"offset", {0, 0.95}}}}},
              {{"type", "BenchCharacter"}, {"fields", fields}},
              {{"type", "CharacterMovementBase"}},
              {{"type", "CharacterVisual"}, {"fields", {{"visual", {{"ref", name + "Rig"}}}}}},
              {{"type", "CharacterAnimation"}, {"fields", {{"animator", {{"ref", name + "Rig"}, {"component", "Animator"}}}}}},
              {{"type", "CharacterAttack"}, {"fields", {{"attackPoint", rig("AttackPoint")}, {"enemyMask", {"Player"}}}}}}},
            {"children",
             {{{"prefab", "prefabs/characters/HumanRig.json"}, {"id", name + "Rig"}, {"name", "Visual"}},
              {{"name", "A"}, {"id", name + "A"}, {"transform", {{"position", {-3, 0, 0}}}}},
              {{"name", "B"}, {"id", name + "B"}, {"transform", {{"position", {3, 0, 0}}}}}}}};
}

void BM_CharactersFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine e;
    game::RegisterGameTypes();
    // Must precede BuildScene, which finds the component by this name. The base link lets the data
    // also set characterStat, which is not registered here.
    engine::TypeRegistry::Instance()
        .RegisterComponent<BenchCharacter>("BenchCharacter")
        .Base<CharacterHuman>()
        .Field("mode", &BenchCharacter::mode)
        .Field("patrolState", &BenchCharacter::patrolState);
    // Ground must stay the fourth entry, since its width is rewritten through objects[3] below.
    json objects = json::parse(R"([
      {"prefab": "prefabs/managers/SoundManager.json"},
      {"name": "Managers", "components": [{"type": "GamePlayManager", "enabled": false}, {"type": "GameEndingManager"}]},
      {"prefab": "prefabs/managers/ObjectPooler.json", "overrides": [{"component": "ObjectPoolerManager", "fields": {
        "bloodVfx": {"prefab": "prefabs/effects/BloodVfx.json", "component": "PoolSupporter"},
        "bullet": {"prefab": "prefabs/effects/Bullet.json", "component": "PoolSupporter"},
        "heartExplosion": {"prefab": "prefabs/effects/HeartExplosion.json", "component": "PoolSupporter"}}}]},
      {"name": "Ground", "layer": 1, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider2D", "fields": {"size": [400, 1]}}]},
      {"prefab": "prefabs/characters/Player.json", "name": "Player", "transform": {"position": [0, 0, 0]}}
    ])");
    // Ground under all of them.
    objects[3]["components"][0]["fields"]["size"] = {std::max(400.0, 2.4 * count + 100), 1};
    for (int i = 0; i < count; ++i) objects.push_back(Character(i, count));
    auto scene = std::make_unique<engine::Scene>("CharactersBench");
    engine::ObjectTreeBuilder("characters bench", e.Service<engine::AssetCache>()).BuildScene({{"objects", objects}}, *scene);
    e.Scenes().SwitchTo(std::move(scene));
    // Instance is used unchecked, so the scene holding the manager must be in place first. The
    // manager is disabled in the data, and its state is set by hand here.
    GamePlayManager::Instance->SetGamePlayState(GamePlayState::InGamePlay);
    e.RunFrames(120);  // settled, every state under way
    // Checked after the settling frames, so a game that left play during them is not timed.
    if (GamePlayManager::Instance->GamePlayState() != GamePlayState::InGamePlay) {
        state.SkipWithError("the game is not in play");
        return;
    }
    // Counts enabled characters that have a current state; any shortfall from N skips the
    // benchmark.
    int inState = 0;
    for (engine::GameObject* g : e.Scenes().ActiveScene().AllObjects())
        if (auto* c = g->GetComponent<BenchCharacter>(); c && c->IsActiveAndEnabled() && c->CurrentState()) ++inState;
    if (inState != count) {
        state.SkipWithError(("characters in their state: " + std::to_string(inState)).c_str());
        return;
    }
    for (auto _ : state) e.RunFrame();
    // The rate divides by the elapsed seconds and the inversion turns it over, leaving
    // microseconds per character. For 1000 frames of 100 characters in 0.5 s: 0.1 / 0.5 = 0.2,
    // inverted 5.
    state.counters["per_character_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CharactersFrame)->Arg(10)->Arg(50)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
