/*
 * Checks that the first manager of a type stays the Instance and that a later one destroys its own
 * object. Place builds a manager the way a scene would, and CheckFirstWinsAndOnlyItIsKept takes
 * two of them through a frame and a scene change. The same check runs for EventManager and for a
 * class that inherits Vantrix::Singleton, with each mix of the two keep flags. The last test
 * covers a new instance after the old one's scene is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/Singleton.h"

using engine::GameObject;

namespace {

// Empty on purpose: whatever it does in the check comes from the base class.
class Analytics final : public Vantrix::Singleton<Analytics> {};

// One manager object under a root that holds other things too, as scene roots do.
template <class T>
T& Place(const std::string& name, bool keep) {
    GameObject& root = GameObject::Create(name + " Root");
    // Lets the check see that a duplicate takes down its own object only, not its root or
    // neighbours.
    GameObject::Create(name + " Sibling", &root.GetTransform());
    GameObject& holder = GameObject::Create(name, &root.GetTransform());
    holder.SetActive(false);  // fields are set before the creation step, as a scene reader does
    T& manager = holder.AddComponent<T>();
    manager.isKeptAcrossScenes = keep;
    // Activation runs the creation step, so on return it is already decided whether this manager
    // is the Instance or a duplicate.
    holder.SetActive(true);
    return manager;
}

// Surviving a scene change is checked on the topmost object, since that is what belongs to a scene
// with everything under it.
GameObject& RootOf(const engine::Component& c) {
    GameObject* g = &c.GetGameObject();
    while (g->ParentObject()) g = g->ParentObject();
    return *g;
}

bool Survives(const GameObject& object, engine::Engine& engine) {
    return object.GetScene() == &engine.Scenes().SurvivingScene();
}

struct RuleCase {
    const char* name;
    bool firstKept;
    bool secondKept;
};

template <class T>
void CheckFirstWinsAndOnlyItIsKept(const RuleCase& c) {
    engine::Engine engine;
    T& first = Place<T>("First", c.firstKept);
    EXPECT_EQ(T::Instance.Get(), &first);
    // A Ref reads as null once its object is destroyed, so it can still be compared after the
    // scene change, where a plain reference would dangle.
    engine::Ref<GameObject> firstRoot(&RootOf(first));
    EXPECT_EQ(Survives(*firstRoot, engine), c.firstKept);

    T& second = Place<T>("Second", c.secondKept);
    engine::Ref<GameObject> secondObject(&second.GetGameObject());
    engine::Ref<GameObject> secondRoot(&RootOf(second));
    EXPECT_EQ(T::Instance.Get(), &first);
    EXPECT_FALSE(Survives(*secondRoot, engine)) << "a duplicate marks nothing to survive";
    // Only marked so far: the object can be read until the frame ends, after which the reference
    // second must not be used.
    EXPECT_TRUE(secondObject->IsDestroyPending());
    engine.RunFrame();
    EXPECT_EQ(secondObject, nullptr);  // gone at the end of the frame
    EXPECT_NE(secondRoot, nullptr);    // its root and siblings stay with the scene
    EXPECT_EQ(T::Instance.Get(), &first);

    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    // The first one's flag alone decides. In only_the_duplicate_kept the second asks to be kept,
    // yet both roots are gone after the switch.
    EXPECT_EQ(firstRoot != nullptr, c.firstKept);
    EXPECT_EQ(secondRoot, nullptr) << "the duplicate's root left with its scene";
}

class SingletonRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SingletonRule, RepeatedInAManager) { CheckFirstWinsAndOnlyItIsKept<EventManager>(GetParam()); }
TEST_P(SingletonRule, InheritedFromTheFrameworkBase) { CheckFirstWinsAndOnlyItIsKept<Analytics>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Flags, SingletonRule,
                         ::testing::Values(RuleCase{"neither_kept", false, false},
                                           RuleCase{"only_the_duplicate_kept", false, true},
                                           RuleCase{"first_kept", true, false}, RuleCase{"both_kept", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingletonRuleLifetime, TheNextSceneInstanceTakesOverFromAnUnloadedOne) {
    engine::Engine engine;
    EventManager& old = Place<EventManager>("Old", false);
    EXPECT_EQ(EventManager::Instance.Get(), &old);
    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    EXPECT_EQ(EventManager::Instance, nullptr);  // destroyed: reads as empty, never cleared by hand

    EventManager& next = Place<EventManager>("Next", false);
    EXPECT_EQ(EventManager::Instance.Get(), &next);
    // Gives a wrongly marked duplicate its chance to show: the new manager must not lose to the
    // one that was unloaded.
    engine.RunFrame();
    EXPECT_FALSE(next.GetGameObject().IsDestroyPending());
}

}  // namespace
