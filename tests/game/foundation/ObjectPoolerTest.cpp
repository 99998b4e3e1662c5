/*
 * Tests the object pool from the first copy to its reuse and return. GetObjectWithSupporter hands
 * out a waiting copy or makes a new one, and the copy's PoolSupporter sends it back to the queue
 * under its key, either through ToPool or after its delay. The ObjectPool fixture registers the
 * types, starts the Engine, loads the scene and runs one frame, in that order. Delays are counted
 * in frames, 60 to a second of game time. The last test checks the prefab the game places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetCache.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/foundation/FoundationTypes.h"
#include "game/foundation/IPooledObject.h"
#include "game/foundation/ObjectPoolerManager.h"
#include "game/foundation/PoolSupporter.h"
#include "tests/game/support/GameHarness.h"

using engine::GameObject;

namespace {

// Counts the pool's spawn calls, as a bullet resets itself on them.
class SpawnCounter final : public engine::Behaviour, public IPooledObject {
public:
    int spawns = 0;
    // Tells whether the object was already switched on when the spawn call came, so a reset may
    // rely on being active.
    bool activeAtSpawn = false;
    void OnObjectSpawn() override {
        ++spawns;
        activeAtSpawn = GetGameObject().ActiveSelf();
    }
};

// The pool scene of the fixtures: a manager with a splash template (key "blood", back after 1 s)
// and a shot template (key "bullet", back after 2 s) on the fixed 1/60 s clock.
class ObjectPool : public ::testing::Test {
protected:
    ObjectPool() : data_("object-pool") {
        engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
        engine::RegisterEngineTypes(registry);
        game::RegisterFoundationTypes(registry);
        // Registered by name so that the shot template in the fixture scene can carry it.
        registry.RegisterComponent<SpawnCounter>("SpawnCounter");
        engine::EngineConfig config;
        config.dataDir = data_.Path().string();
        config.assetsDir = std::string(TEST_FIXTURES) + "/foundation/assets";
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::SceneLoader::LoadScene("Pool");
        pooler = ObjectPoolerManager::Instance.Get();
        engine_->RunFrame();  // first frame: the pre-fill list is dropped
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    GameObject* Blood() { return pooler->GetObjectWithSupporter(pooler->bloodVfx); }
    GameObject* Shot() { return pooler->GetObjectWithSupporter(pooler->bullet); }
    // Meant for shots, whose template carries the counter. The result of GetComponent is used
    // without a null check.
    static int Spawns(GameObject* g) { return g->GetComponent<SpawnCounter>()->spawns; }
    // Counts the manager's direct children, waiting ones included, so it is the total ever grown
    // less any destroyed.
    std::size_t Copies() const { return pooler->GetGameObject().Children().size(); }

    // Declared before engine_ and so destroyed after it: the folder outlasts the Engine that uses
    // it.
    game_testing::DataFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    // Not owned: the manager belongs to the loaded scene and this pointer dangles once it is
    // destroyed.
    ObjectPoolerManager* pooler = nullptr;
};

TEST_F(ObjectPool, StartsEmptyWhateverThePreFillList) {
    ASSERT_NE(pooler, nullptr);
    EXPECT_TRUE(pooler->pools.empty());
    EXPECT_TRUE(pooler->poolDictionary.empty());
    EXPECT_EQ(Copies(), 0u);
    // GetFromPool only takes from a queue. Without one for the key it gives null and makes no
    // copy.
    EXPECT_EQ(pooler->GetFromPool("blood"), nullptr);
}

TEST_F(ObjectPool, AFirstCopyIsNewUnderTheManagerAndGetsNoSpawnCall) {
    GameObject* shot = Shot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->ParentObject(), &pooler->GetGameObject());
    EXPECT_TRUE(shot->ActiveInHierarchy());
    // The spawn call marks a reuse. A copy fresh from its template has nothing to reset.
    EXPECT_EQ(Spawns(shot), 0);
    // The template's placement is taken as local to the manager.
    EXPECT_FLOAT_EQ(shot->GetTransform().LocalPosition().x, 2.0f);
    // The manager's own placement adds 10 to the local 2.
    EXPECT_FLOAT_EQ(shot->GetTransform().Position().x, 12.0f);
}

TEST_F(ObjectPool, ACopyReturnsItselfAfterItsDelayOfGameTime) {
    GameObject* splash = Blood();
    Frames(59);
    EXPECT_TRUE(splash->ActiveSelf());
    Frames(1);  // 1 s on the fixed clock
    EXPECT_FALSE(splash->ActiveSelf());
    EXPECT_EQ(pooler->WaitingCount("blood"), 1u);

    // Game time stands still at time scale 0: a reused copy waits with it.
    EXPECT_EQ(Blood(), splash);
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_TRUE(splash->ActiveSelf());
    engine::Time::SetTimeScale(1);
    Frames(60);  // a fresh full delay from the reuse
    EXPECT_FALSE(splash->ActiveSelf());
}

TEST_F(ObjectPool, GrowsToTheMostCopiesOutAtOnceAndReusesThemInReturnOrder) {
    GameObject* first = Shot();
    Frames(30);
    GameObject* second = Shot();
    EXPECT_NE(first, second);
    EXPECT_EQ(Copies(), 2u);
    // The first goes back at frame 120 and the second at frame 150 of the 180 run so far, so the
    // queue holds first, then second.
    Frames(150);  // both back: the first at 2 s, the second at 2.5 s
    EXPECT_EQ(pooler->WaitingCount("bullet"), 2u);

    GameObject* again1 = Shot();
    GameObject* again2 = Shot();
    EXPECT_EQ(again1, first);
    EXPECT_EQ(again2, second);
    // One call, from this reuse alone, since the first hand-out made none.
    EXPECT_EQ(Spawns(again1), 1);
    EXPECT_TRUE(again1->GetComponent<SpawnCounter>()->activeAtSpawn);
    GameObject* third = Shot();  // all out: one more copy
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(Copies(), 3u);
}

TEST_F(ObjectPool, ToPoolReturnsAtOnceAndCancelsTheAutomaticReturn) {
    GameObject* shot = Shot();
    Frames(10);
    shot->GetComponent<PoolSupporter>()->ToPool();
    EXPECT_FALSE(shot->ActiveSelf());
    EXPECT_EQ(pooler->WaitingCount("bullet"), 1u);

    EXPECT_EQ(Shot(), shot);
    // The copy was reused at frame 10. The first activation's return would have come at frame 120,
    // which these 115 frames pass by 5, and the new one is due at frame 130.
    Frames(115);  // past the first activation's 2 s: its return must not fire
    EXPECT_TRUE(shot->ActiveSelf());
    Frames(5);  // 2 s after the reuse
    EXPECT_FALSE(shot->ActiveSelf());
}

TEST_F(ObjectPool, AnObjectReturnedTwiceIsHandedOutOnce) {
    GameObject* shot = Shot();
    auto* supporter = shot->GetComponent<PoolSupporter>();
    supporter->ToPool();
    supporter->ToPool();  // a bullet hitting twice in one step
    pooler->ObjectToPool("bullet", shot);
    EXPECT_EQ(pooler->WaitingCount("bullet"), 1u);
    EXPECT_EQ(Shot(), shot);
    // Had the object been queued twice, this call would hand out the shot that is already in use.
    GameObject* other = Shot();
    EXPECT_NE(other, shot);
}

TEST_F(ObjectPool, DestroyedObjectsInAQueueAreSkipped) {
    GameObject* a = Shot();
    GameObject* b = Shot();
    a->GetComponent<PoolSupporter>()->ToPool();
    b->GetComponent<PoolSupporter>()->ToPool();
    engine::Object::Destroy(*a);
    // Destroy takes effect at the end of the frame, so one has to pass before the queue is looked
    // at.
    engine_->RunFrame();
    EXPECT_EQ(pooler->WaitingCount("bullet"), 1u);
    EXPECT_EQ(Shot(), b);
    // The destroyed copy is gone and b is out, so the queue is empty. GetFromPool gives null where
    // Shot would make another copy.
    EXPECT_EQ(pooler->GetFromPool("bullet"), nullptr);
    pooler->ObjectToPool("bullet", nullptr);  // nothing to return: ignored
}

TEST_F(ObjectPool, AReturnWithoutAManagerIsLoggedNotACrash) {
    GameObject* splash = Blood();
    engine::Object::Destroy(pooler->GetGameObject());
    // Created outside the manager's hierarchy, so it remains when the manager and its copies are
    // destroyed. Its key is set by hand because no pool made it.
    GameObject& loose = GameObject::Create("Loose");
    auto& supporter = loose.AddComponent<PoolSupporter>();
    supporter.key = "blood";
    engine_->RunFrame();
    (void)splash;
    engine::LogCapture log;
    supporter.ToPool();
    EXPECT_TRUE(log.Contains("no ObjectPoolerManager", engine::LogLevel::Error));
}

TEST_F(ObjectPool, AMissingTemplateIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(pooler->GetObjectWithSupporter(pooler->heartExplosion), nullptr);
    EXPECT_TRUE(log.Contains("template that is not set", engine::LogLevel::Error));
}

TEST_F(ObjectPool, RoundRobinKeepsHandedOutObjectsInTheirQueue) {
    GameObject* a = Blood();
    GameObject* b = Blood();
    a->GetComponent<PoolSupporter>()->ToPool();
    b->GetComponent<PoolSupporter>()->ToPool();
    EXPECT_EQ(pooler->GetObject("none"), nullptr);
    // These calls move an object to the back of its queue instead of taking it out: a, b becomes
    // b, a after GetVFX and a, b again after GetObject, so GetAuto gets a.
    GameObject* first = pooler->GetVFX("blood", {3, 4, 0});
    EXPECT_EQ(first, a);
    EXPECT_FLOAT_EQ(first->GetTransform().Position().y, 4.0f);
    EXPECT_EQ(pooler->GetObject("blood"), b);
    GameObject* third = pooler->GetAuto("blood", {0, 0, 0}, 0.5f);
    EXPECT_EQ(third, a);  // round and round
    // Stops the supporter's own 1 s return, so the one seen after 30 frames, 0.5 s, comes from the
    // delay given to GetAuto.
    a->GetComponent<PoolSupporter>()->StopAllRoutines();
    Frames(30);
    EXPECT_FALSE(a->ActiveSelf());
}

}  // namespace

namespace {

TEST(ObjectPoolerPrefab, PlacesAManagerWithNoPools) {
    engine::Engine engine;
    game::RegisterFoundationTypes(engine::TypeRegistry::Instance());
    GameObject* prefab = engine::AssetCache::Current().Load("prefabs/managers/ObjectPooler.json").prefab;
    ASSERT_NE(prefab, nullptr);
    GameObject& placed = engine::Instantiate(*prefab);
    ObjectPoolerManager* pooler = placed.GetComponent<ObjectPoolerManager>();
    ASSERT_NE(pooler, nullptr);
    // Holds before any frame has run: instantiating the prefab is enough to set Instance.
    EXPECT_EQ(ObjectPoolerManager::Instance.Get(), pooler);
    engine.RunFrame();
    EXPECT_TRUE(pooler->pools.empty());
    EXPECT_TRUE(pooler->poolDictionary.empty());
}

}  // namespace
