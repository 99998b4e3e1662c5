#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::GameObject;
using testing_support::CallLog;
using namespace data_test;

namespace {

class DataSceneTest : public DataFixture {
protected:
    engine::Scene& Load(const char* name) {
        engine::SceneLoader::LoadScene(name);
        return engine::SceneManager::Current().ActiveScene();
    }
    static GameObject& At(GameObject& root, const char* path) { return root.GetTransform().Find(path)->GetGameObject(); }
};

TEST_F(DataSceneTest, PrefabInstancesTakeTheirOverridesAndCanBeReferredInto) {
    engine::Scene& scene = Load("refs/WithPrefab");
    GameObject& anchor = *scene.FindRoot("Anchor");
    GameObject& watcher = *scene.FindRoot("Watcher");
    GameObject& instance = At(anchor, "MyPopup");
    GameObject& page = At(instance, "Page");

    // The instance's own keys: name and placement under its parent.
    EXPECT_EQ(instance.GetTransform().Position(), engine::Vector3(10, 5, 0));
    EXPECT_EQ(instance.GetTransform().LocalScale(), engine::Vector3(2, 2, 1));
    // Overrides: fields of the root's and a child's component, and a child's active flag.
    Probe& root = *instance.GetComponent<Probe>();
    EXPECT_EQ(root.label, "overridden");
    EXPECT_EQ(root.target.Get(), &watcher);              // a reference from the instance out into the scene
    EXPECT_EQ(root.other.Get(), page.GetComponent<Probe>());  // the prefab's own reference, into this copy
    EXPECT_EQ(page.GetComponent<Probe>()->label, "page2");
    EXPECT_TRUE(At(instance, "Hidden").ActiveSelf());
    // The template itself is unchanged.
    EXPECT_EQ(engine::Resources::Load<Probe>("UIs/Popup")->label, "root");

    // References into the instance, by id plus path and by a path through it.
    auto probes = watcher.GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->other.Get(), page.GetComponent<Probe>());
    EXPECT_EQ(probes[0]->target.Get(), &page);
    EXPECT_EQ(probes[1]->other.Get(), probes[1]);  // an id on a component
    EXPECT_EQ(watcher.Layer(), 5);
}

TEST_F(DataSceneTest, CreationCallsRunOnceTheWholeSceneIsInPlace) {
    Load("refs/WithPrefab");
    // Every reference was set before the first creation call; the disabled behaviour wakes but
    // is not enabled.
    std::vector<std::string> expected = {"MyPopup:Awake", "MyPopup:OnEnable", "Page:Awake",  "Page:OnEnable",
                                         "Hidden:Awake",  "Hidden:OnEnable",  "Watcher:Awake", "Watcher:OnEnable",
                                         "Watcher:Awake"};
    EXPECT_EQ(CallLog, expected);
}

}  // namespace
