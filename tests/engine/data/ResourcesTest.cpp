/*
 * Loads prefabs and data assets by path through Resources and copies object trees with
 * engine::Instantiate. Pointer comparisons separate the two cases: repeated loads must give the
 * same object, while an instantiated tree must share no object with its source. Lifecycle and
 * event calls made by the probes are gathered in the shared CallLog, which shows when a copy comes
 * to life and that a loaded template does not. Take empties that log, so the order of the Take
 * calls in a test decides which calls an expectation covers.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::GameObject;
using engine::Resources;
using testing_support::CallLog;
using namespace data_test;

namespace {

class ResourcesTest : public DataFixture {
protected:
    // std::exchange hands back the collected entries and leaves an empty list, so two Take calls
    // in a row never report the same call twice.
    static std::vector<std::string> Take() { return std::exchange(CallLog, {}); }
    // Dereferences the lookup unchecked: the object itself must carry a Probe, since one on a
    // child is not what the tests ask for here.
    static Probe& ProbeOf(GameObject& g) { return *g.GetComponent<Probe>(); }
    // The path is relative to g and must exist, because the result of Find is used without a null
    // check.
    static GameObject& Child(GameObject& g, const char* path) { return g.GetTransform().Find(path)->GetGameObject(); }
};

TEST_F(ResourcesTest, APrefabIsOneTemplateThatMakesNoCalls) {
    GameObject* popup = Resources::Load<GameObject>("UIs/Popup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("UIs/Popup"), popup);
    EXPECT_EQ(Resources::Load<Probe>("UIs/Popup"), popup->GetComponent<Probe>());
    // Running frames gives the template the chance to log creation or update calls; the log
    // staying empty shows that frames do not drive it.
    engine->RunFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_NE(popup->GetScene(), &engine::SceneManager::Current().ActiveScene());
}

TEST_F(ResourcesTest, AbsentPathsAndOtherKindsGiveNothing) {
    EXPECT_EQ(Resources::Load<GameObject>("UIs/Nope"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Nope"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Config"), nullptr);    // a data asset, not a prefab
    EXPECT_EQ(Resources::Load<Settings>("UIs/Popup"), nullptr);   // a prefab, not a data asset
    EXPECT_EQ(Resources::Load<Counter>("Config"), nullptr);       // a data asset of another type
    EXPECT_EQ(Resources::Load<Everything>("UIs/Popup"), nullptr); // no such component on the root
    // A path that climbs out with ".." is an error and throws, unlike the absent paths above,
    // which give null.
    EXPECT_THROW(Resources::Load<Settings>("../data/Settings"), engine::DataError);
}

TEST_F(ResourcesTest, DataAssetsAreSharedWithFieldsNamingTheSameFile) {
    auto config = Resources::Load<Settings>("Config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->title, "From resources");
    // Equal pointers mean one shared instance, so a change made through one holder is seen by the
    // others.
    EXPECT_EQ(Resources::Load<Settings>("Config"), config);
    EXPECT_EQ(Resources::Load<Counter>("Counters/A"), config->counter);  // the field said "resources/Counters/A.json"
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndItsSubfoldersInPathOrder) {
    auto counters = Resources::LoadAll<Counter>("Counters");
    // A fatal check, because the lines below index up to counters[2].
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[0]->startValue, 10);
    EXPECT_EQ(counters[1]->startValue, 20);
    EXPECT_EQ(counters[2]->startValue, 30);
    // LoadAll hands out the same shared instances as Load, not fresh reads of the files.
    EXPECT_EQ(counters[0], Resources::Load<Counter>("Counters/A"));
    // The type argument filters the folder: the same "Counters" path yields three Counter assets
    // and one Settings asset.
    EXPECT_EQ(Resources::LoadAll<Settings>("Counters").size(), 1u);
    EXPECT_TRUE(Resources::LoadAll<Counter>("Empty").empty());
}

TEST_F(ResourcesTest, InstantiatedPrefabIsAFreshCopyWithItsReferencesInsideIt) {
    GameObject& original = *Resources::Load<GameObject>("UIs/Popup");
    GameObject& copy = engine::Instantiate(original);
    // Creation calls at once for active objects; the inactive child waits.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Popup:Awake", "Popup:OnEnable", "Page:Awake", "Page:OnEnable"}));

    EXPECT_EQ(copy.GetScene(), &engine::SceneManager::Current().ActiveScene());
    EXPECT_EQ(copy.ParentObject(), nullptr);
    GameObject& page = Child(copy, "Page");
    Probe& root = ProbeOf(copy);
    EXPECT_EQ(root.label, "root");
    // References inside the tree are followed in both directions, root to page and page back to
    // root; each must land on the copy's own objects and not on the template's.
    EXPECT_EQ(root.other.Get(), &ProbeOf(page));
    EXPECT_EQ(root.target.Get(), &page);
    EXPECT_EQ(ProbeOf(page).other.Get(), &root);
    EXPECT_FALSE(Child(copy, "Hidden").ActiveSelf());
    EXPECT_EQ(copy.GetTransform().Position(), engine::Vector3(1, 2, 0));
    EXPECT_EQ(copy.GetTransform().LocalScale(), engine::Vector3(2, 2, 1));

    // The event's targets and object arguments were remapped too.
    ProbeOf(page).onPing.Invoke();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Popup:Say(hi)", "Popup:PointAt(page)"}));

    // A second copy is another object; the template stays untouched.
    GameObject& second = engine::Instantiate(original);
    EXPECT_NE(&second, &copy);
    EXPECT_EQ(ProbeOf(second).other.Get(), &ProbeOf(Child(second, "Page")));
    // If remapping had written into the source instead of the copy, the template's reference would
    // now lead into one of the two copies.
    EXPECT_EQ(ProbeOf(original).other.Get(), &ProbeOf(Child(original, "Page")));
}

TEST_F(ResourcesTest, InstantiateUnderAParentKeepsLocalPlacementAndReturnsTheCounterpart) {
    GameObject& holder = GameObject::Create("Holder");
    holder.GetTransform().SetLocalPosition({100, 0, 0});
    const Probe& templateProbe = *Resources::Load<Probe>("UIs/Popup");
    // Passing a component copies the whole object that owns it, and the component returned is the
    // matching one in the new tree.
    Probe& made = engine::Instantiate(templateProbe, &holder.GetTransform());
    EXPECT_EQ(made.GetGameObject().ParentObject(), &holder);
    EXPECT_EQ(made.GetTransform().LocalPosition(), engine::Vector3(1, 2, 0));
    // The template's local position (1, 2, 0) is kept under the holder at (100, 0, 0), which gives
    // 100 + 1 = 101 in world space.
    EXPECT_EQ(made.GetTransform().Position(), engine::Vector3(101, 2, 0));
    EXPECT_NE(&made, &templateProbe);
    EXPECT_EQ(made.label, "root");
}

// The tree to copy is Thing with its child Part; Outside is a separate root. A reference is
// redirected when its target lies in the tree and kept as it is when the target lies elsewhere.
TEST_F(ResourcesTest, CopyingASceneObjectKeepsReferencesThatLeaveIt) {
    GameObject& outside = GameObject::Create("Outside");
    Probe& outsideProbe = outside.AddComponent<Probe>();
    GameObject& thing = GameObject::Create("Thing");
    thing.GetTransform().SetLocalPosition({3, 4, 0});
    GameObject& part = GameObject::Create("Part", &thing.GetTransform());
    Probe& a = thing.AddComponent<Probe>();
    Probe& b = part.AddComponent<Probe>();
    a.other = &outsideProbe;
    a.target = &part;
    b.other = &a;
    b.onPing.AddCall(outsideProbe, "Add", 2);
    // Added so that the copy's listener count of 0 means something: the listener is dropped while
    // the AddCall entry beside it is carried over.
    b.onPing.AddListener([] {});
    b.SetEnabled(false);
    // Drops the calls logged while the originals were built, so the final expectation lists those
    // of the copy alone.
    Take();

    GameObject& copy = engine::Instantiate(thing);
    Probe& ca = ProbeOf(copy);
    Probe& cb = ProbeOf(Child(copy, "Part"));
    EXPECT_EQ(ca.other.Get(), &outsideProbe);  // outside the copied tree: kept
    EXPECT_EQ(ca.target.Get(), &Child(copy, "Part"));
    EXPECT_EQ(cb.other.Get(), &ca);
    EXPECT_FALSE(cb.Enabled());
    EXPECT_EQ(cb.onPing.ListenerCount(), 0u);  // code listeners are not data
    // Must hold before Calls()[0] is read on the next line.
    ASSERT_EQ(cb.onPing.Calls().size(), 1u);
    EXPECT_EQ(cb.onPing.Calls()[0].target.Get(), &outsideProbe);
    EXPECT_EQ(copy.GetTransform().Position(), engine::Vector3(3, 4, 0));
    // Part gets Awake but no OnEnable, because its probe was copied in the disabled state.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Thing:Awake", "Thing:OnEnable", "Part:Awake"}));
}

TEST_F(ResourcesTest, AnObjectWithAnUnregisteredComponentIsNotCopied) {
    GameObject& thing = GameObject::Create("Thing");
    // The unregistered component sits on a child, so looking at the root alone would not be enough
    // to refuse the copy.
    GameObject::Create("Inner", &thing.GetTransform()).AddComponent<testing_support::CallRecorder>();
    // Counted after Thing exists, so an equal count later means that the refused copy left no
    // partly built root in the scene.
    size_t roots = engine::SceneManager::Current().ActiveScene().RootObjects().size();
    EXPECT_THROW(engine::Instantiate(thing), std::invalid_argument);
    EXPECT_EQ(engine::SceneManager::Current().ActiveScene().RootObjects().size(), roots);
}

}  // namespace
