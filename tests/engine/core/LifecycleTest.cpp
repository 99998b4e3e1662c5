/*
 * Pins down which calls behaviours get, and in which order, through creation, activation, frames,
 * destruction, scene switches, pause and quit. Most tests build a small hierarchy of recorders
 * that write entries such as "A:Update" to the global CallLog, then run frames and compare what
 * Take() empties out of it. Set-up calls therefore have to be taken out before the part under
 * test. Objects are made through static functions that are handed no engine, so they rely on the
 * fixture's engine being alive. Destruction asked for by a test takes effect at the end of a
 * frame, while a scene switch destroys the old objects at once.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Waits.h"
#include "tests/support/CallRecorder.h"

using engine::Engine;
using engine::GameObject;
using testing_support::CallLog;
using testing_support::CallRecorder;
using Calls = std::vector<std::string>;

namespace {

// gtest builds a new fixture for each test, so every test starts with its own engine, while
// CallLog is global and has to be emptied by hand.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { CallLog.clear(); }
    // Hands over the log and leaves an empty one, so each comparison sees just the calls made
    // since the previous Take().
    Calls Take() { return std::exchange(CallLog, {}); }
    Engine engine;
};

TEST_F(LifecycleTest, CreationCallsRunAtOnceAndFrameCallsInSceneOrder) {
    GameObject& a = GameObject::Create("A");
    a.AddComponent<CallRecorder>();
    GameObject& child = GameObject::Create("C", &a.GetTransform());
    child.AddComponent<CallRecorder>();
    GameObject& b = GameObject::Create("B");
    b.AddComponent<CallRecorder>();
    EXPECT_EQ(Take(), (Calls{"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "B:Awake", "B:OnEnable"}));

    engine.RunFrame();
    // Depth first: A, its child C, then B; each phase runs over every object before the next.
    EXPECT_EQ(Take(), (Calls{"A:Start", "C:Start", "B:Start", "A:Update", "C:Update", "B:Update", "A:LateUpdate",
                             "C:LateUpdate", "B:LateUpdate"}));
    // Start was sent in the first frame and is not repeated, so six calls are left of nine.
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"A:Update", "C:Update", "B:Update", "A:LateUpdate", "C:LateUpdate", "B:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto& spawner = GameObject::Create("S").AddComponent<CallRecorder>();
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The hook runs in every frame. Without the flag the second frame would make another N and
        // upset the second list.
        if (spawned) return;
        spawned = true;
        GameObject::Create("N").AddComponent<CallRecorder>();
    };
    Take();
    engine.RunFrame();
    // N gets Awake and OnEnable inside S's update, but no Start; without that it has no Update or
    // LateUpdate in this frame either.
    EXPECT_EQ(Take(), (Calls{"S:Start", "S:Update", "N:Awake", "N:OnEnable", "S:LateUpdate"}));
    engine.RunFrame();
    // The Start phase comes before the updates, so N:Start precedes S:Update although S stands
    // first in the scene.
    EXPECT_EQ(Take(), (Calls{"N:Start", "S:Update", "N:Update", "S:LateUpdate", "N:LateUpdate"}));
}

// The ordered list is kept through each change rather than rebuilt: after every kind of change the
// frame calls still go depth first, surviving scene first, components in their order.
TEST_F(LifecycleTest, FrameCallsFollowTheHierarchyThroughEveryKindOfChange) {
    auto make = [](const char* name, GameObject* parent = nullptr) -> GameObject& {
        GameObject& g = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        g.AddComponent<CallRecorder>();
        return g;
    };
    GameObject& a = make("A");
    GameObject& a1 = make("A1", &a);
    GameObject& b = make("B");
    GameObject& c = make("C");
    engine.RunFrame();
    Take();
    // Filled by the first step and read by a later one when its lambda runs. A Ref is used because
    // the object is destroyed on the way, and a plain reference could not be set late.
    engine::Ref<GameObject> a2;
    struct Step {
        const char* what;
        std::function<void()> change;
        Calls updates;
    };
    // The steps build on one another, so their order matters: each list is what all the changes so
    // far leave behind. A1, moved under C by the second step, comes to the front with C in the
    // third. When C loses its recorder in the last step, A1 keeps its place as C's child, which
    // gives B, A1, A, D, D1.
    const Step steps[] = {
        {"a child made last", [&] { a2 = engine::Ref<GameObject>(make("A2", &a)); }, {"A", "A1", "A2", "B", "C"}},
        {"moved under another parent", [&] { a1.GetTransform().SetParent(&c.GetTransform()); },
         {"A", "A2", "B", "C", "A1"}},
        {"moved first among the roots", [&] { c.GetTransform().SetSiblingIndex(0); }, {"C", "A1", "A", "A2", "B"}},
        {"deactivated and activated again", [&] { a.SetActive(false); a.SetActive(true); },
         {"C", "A1", "A", "A2", "B"}},
        {"destroyed", [&] { engine::Object::Destroy(a2.Get()); }, {"C", "A1", "A", "B"}},
        {"kept across scene loads", [&] { engine.Scenes().KeepAcrossSceneLoads(b); }, {"B", "C", "A1", "A"}},
        {"a behaviour added to an object with children",
         [&] {
             // D1's recorder is added before D's, yet D is expected first: the turn comes from the
             // place in the hierarchy, not from the order of adding.
             GameObject& d = GameObject::Create("D");
             make("D1", &d);
             d.AddComponent<CallRecorder>();
         },
         {"B", "C", "A1", "A", "D", "D1"}},
        {"a behaviour removed", [&] { engine::Object::Destroy(c.GetComponent<CallRecorder>()); },
         {"B", "A1", "A", "D", "D1"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        engine.RunFrame();  // changes of this frame settle (destruction at its end)
        Take();
        // This second frame is the one compared, as it is free of the Start and destruction calls
        // that the change brought about.
        engine.RunFrame();
        Calls updates;
        // ":Update" has seven characters, so "A1:Update" gives "A1". The colon keeps the late
        // calls out: the last seven characters of "A1:LateUpdate" are "eUpdate".
        for (const std::string& call : Take())
            if (call.size() > 7 && call.substr(call.size() - 7) == ":Update") updates.push_back(call.substr(0, call.size() - 7));
        EXPECT_EQ(updates, step.updates);
    }
}

// A pass goes over the behaviours as they stood when it began, each asked again as it comes:
// a change made by an update of the pass (here A's, the first) is seen as follows.
TEST_F(LifecycleTest, ChangesMadeDuringAnUpdatePass) {
    // `change` runs inside A's update. The two lists hold the calls of that frame and of the next
    // one, late updates left out.
    struct Case {
        const char* what;
        std::function<void(GameObject& a, GameObject& b, GameObject& c)> change;
        Calls thisFrame, nextFrame;
    };
    // The cases fall into three kinds. A behaviour switched off loses its turn in the running
    // pass, while a destroyed one keeps it until the frame ends. A new one gets its creation calls
    // at once and its first Update in the next frame, after Start. A move changes nothing in the
    // running pass: with C moved first, this frame still goes A, B, C and the next one C, A, B.
    const Case cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {"A:Update", "B:Update", "C:Update"},
         {"A:Update", "B:Update", "C:Update"}},
        {"a later one disabled",
         [](GameObject&, GameObject& b, GameObject&) { b.GetComponent<CallRecorder>()->SetEnabled(false); },
         {"A:Update", "B:OnDisable", "C:Update"}, {"A:Update", "C:Update"}},
        {"a later one's object deactivated", [](GameObject&, GameObject& b, GameObject&) { b.SetActive(false); },
         {"A:Update", "B:OnDisable", "C:Update"}, {"A:Update", "C:Update"}},
        {"a later one destroyed: it runs out the frame",
         [](GameObject&, GameObject& b, GameObject&) { engine::Object::Destroy(&b); },
         {"A:Update", "B:Update", "C:Update", "B:OnDisable", "B:OnDestroy"}, {"A:Update", "C:Update"}},
        {"an object made",
         [](GameObject&, GameObject&, GameObject&) { GameObject::Create("N").AddComponent<CallRecorder>(); },
         {"A:Update", "N:Awake", "N:OnEnable", "B:Update", "C:Update"},
         {"N:Start", "A:Update", "B:Update", "C:Update", "N:Update"}},
        {"a behaviour added before the next one",
         [](GameObject& a, GameObject&, GameObject&) { GameObject::Create("A1", &a.GetTransform()).AddComponent<CallRecorder>(); },
         {"A:Update", "A1:Awake", "A1:OnEnable", "B:Update", "C:Update"},
         {"A1:Start", "A:Update", "A1:Update", "B:Update", "C:Update"}},
        {"the last moved first: it keeps its turn this pass",
         [](GameObject&, GameObject&, GameObject& c) { c.GetTransform().SetSiblingIndex(0); },
         {"A:Update", "B:Update", "C:Update"}, {"C:Update", "A:Update", "B:Update"}},
        {"a later one moved under the first",
         [](GameObject& a, GameObject& b, GameObject&) { b.GetTransform().SetParent(&a.GetTransform()); },
         {"A:Update", "B:Update", "C:Update"}, {"A:Update", "B:Update", "C:Update"}},
        {"the first moved last", [](GameObject& a, GameObject&, GameObject&) { a.GetTransform().SetSiblingIndex(2); },
         {"A:Update", "B:Update", "C:Update"}, {"B:Update", "C:Update", "A:Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch removes the objects of the previous case. Their destruction calls, and the
        // Start calls of the frame below, go away with the Take() ahead of the measured frames.
        engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("S"));
        GameObject& a = GameObject::Create("A");
        GameObject& b = GameObject::Create("B");
        GameObject& cc = GameObject::Create("C");
        auto& first = a.AddComponent<CallRecorder>();
        b.AddComponent<CallRecorder>();
        cc.AddComponent<CallRecorder>();
        engine.RunFrame();
        bool changed = false;
        // Set after the first frame, so the change falls into a frame without Start calls of A, B
        // and C. The flag limits it to one run; otherwise the next frame would, for instance, make
        // a second N. The lambda refers to locals of this round, so no frame may run after the
        // round until the next switch has removed these objects.
        first.onUpdate = [&] {
            if (!std::exchange(changed, true)) c.change(a, b, cc);
        };
        Take();
        // Late updates are dropped, but creation, Start, disable and destruction calls stay in, so
        // their place among the updates is checked too.
        auto updates = [&] {
            Calls out;
            for (const std::string& call : Take())
                if (call.find(":LateUpdate") == std::string::npos) out.push_back(call);
            return out;
        };
        engine.RunFrame();
        EXPECT_EQ(updates(), c.thisFrame);
        engine.RunFrame();
        EXPECT_EQ(updates(), c.nextFrame);
        Take();
    }
}

// Overrides a single frame hook and writes in the recorders' format, so that its calls can be
// compared with theirs in one list.
struct LateOnly : engine::Behaviour {
    void LateUpdate() override { testing_support::CallLog.push_back(GetGameObject().name + ":LateUpdate"); }
};
// The counterpart with Update alone. Both kinds can sit on one object, as on L further down.
struct UpdateOnly : engine::Behaviour {
    void Update() override { testing_support::CallLog.push_back(GetGameObject().name + ":Update"); }
};

// Behaviours that leave a frame hook empty are passed by for it; the others keep their turns, frame
// after frame, also once such a behaviour has been moved or made again.
TEST_F(LifecycleTest, BehavioursWithOneFrameHookGetThatOneInTurnEveryFrame) {
    GameObject& l = GameObject::Create("L");
    l.AddComponent<LateOnly>();
    GameObject::Create("R").AddComponent<CallRecorder>();
    GameObject& u = GameObject::Create("U");
    u.AddComponent<UpdateOnly>();
    engine.RunFrame();
    Take();
    // Several equal frames in a row show that passing over an empty hook does not wear off or
    // upset the order after the first frame.
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame();
        EXPECT_EQ(Take(), (Calls{"R:Update", "U:Update", "L:LateUpdate", "R:LateUpdate"})) << frame;
    }
    // U becomes the first root and L gains an Update. No settling frame is needed before the
    // comparison, because UpdateOnly records no Start. U still has no late call, and L keeps its
    // place ahead of R in both phases.
    u.GetTransform().SetSiblingIndex(0);
    l.AddComponent<UpdateOnly>();
    for (int frame = 0; frame < 2; ++frame) {
        engine.RunFrame();
        EXPECT_EQ(Take(), (Calls{"U:Update", "L:Update", "R:Update", "L:LateUpdate", "R:LateUpdate"})) << frame;
    }
}

// Behaviours that the passes went by for frames (disabled, or on an inactive object) get their calls
// again as soon as they are enabled, even when that happens in the middle of a pass.
TEST_F(LifecycleTest, ABehaviourLeftAloneForFramesIsCalledAgainOnceEnabled) {
    auto& a = GameObject::Create("A").AddComponent<CallRecorder>();
    auto& b = GameObject::Create("B").AddComponent<CallRecorder>();
    GameObject& c = GameObject::Create("C");
    c.AddComponent<CallRecorder>();
    engine.RunFrame();
    // Both have had their Start in the frame above. That is why they can go straight to Update
    // later, unlike a behaviour that has yet to start.
    b.SetEnabled(false);
    c.SetActive(false);
    engine.RunFrames(3);
    Take();
    bool once = false;
    // A comes first in the pass, so B and C are enabled while their turns are still ahead.
    // OnEnable is sent from within the call, and both are updated in the same pass.
    a.onUpdate = [&] {
        if (std::exchange(once, true)) return;
        b.SetEnabled(true);
        c.SetActive(true);
    };
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"A:Update", "B:OnEnable", "C:OnEnable", "B:Update", "C:Update", "A:LateUpdate",
                             "B:LateUpdate", "C:LateUpdate"}));
    // The reverse: B, disabled before its turn, loses this frame's Update and LateUpdate at once.
    a.onUpdate = [&] { b.SetEnabled(false); };
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"A:Update", "B:OnDisable", "C:Update", "A:LateUpdate", "C:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationForItsCreationCalls) {
    GameObject& g = GameObject::Create("G");
    g.SetActive(false);
    // Adding to an inactive object holds back Awake as well as OnEnable. SetActive(true) then
    // sends both before it returns, without a frame in between.
    g.AddComponent<CallRecorder>();
    engine.RunFrame();
    EXPECT_TRUE(Take().empty());
    g.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"G:Awake", "G:OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"G:Start", "G:Update", "G:LateUpdate"}));
    g.SetActive(false);
    g.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"G:OnDisable", "G:OnEnable"}));  // Awake once only
}

TEST_F(LifecycleTest, SetActivePropagatesParentFirstAndRespectsInactiveChildren) {
    GameObject& p = GameObject::Create("P");
    p.AddComponent<CallRecorder>();
    GameObject& c1 = GameObject::Create("C1", &p.GetTransform());
    c1.AddComponent<CallRecorder>();
    GameObject& c2 = GameObject::Create("C2", &p.GetTransform());
    c2.AddComponent<CallRecorder>();
    // Switches off C2's own flag, which the parent's changes below leave alone.
    c2.SetActive(false);
    Take();
    p.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"P:OnDisable", "C1:OnDisable"}));
    // C1 is inactive through its parent while its own flag stays on. That flag is what lets it
    // return with P, and C2, whose flag is off, stays out.
    EXPECT_FALSE(c1.ActiveInHierarchy());
    EXPECT_TRUE(c1.ActiveSelf());
    p.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"P:OnEnable", "C1:OnEnable"}));
    EXPECT_FALSE(c2.ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameCallsButKeepsItsCreation) {
    GameObject& g = GameObject::Create("G");
    auto& r = g.AddComponent<CallRecorder>();
    // Awake has already been sent by AddComponent, so what is held back from here on is Start and
    // the frame calls.
    r.SetEnabled(false);
    Take();
    engine.RunFrames(2);
    EXPECT_TRUE(Take().empty());
    r.SetEnabled(true);
    engine.RunFrame();
    // Start waits for the first frame in which the behaviour is enabled, here the third. Enabling
    // sends OnEnable alone, with no second Awake.
    EXPECT_EQ(Take(), (Calls{"G:OnEnable", "G:Start", "G:Update", "G:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithChildren) {
    GameObject& p = GameObject::Create("P");
    p.AddComponent<CallRecorder>();
    GameObject& c = GameObject::Create("C", &p.GetTransform());
    c.AddComponent<CallRecorder>();
    // Refs, because both objects are deleted below: a Ref then compares equal to null, where a C++
    // reference would dangle.
    engine::Ref<GameObject> parentRef(p), childRef(c);
    engine.RunFrame();
    Take();
    // K is made after P and so updates after P and C. Their Update calls are already in the log
    // when the destruction is asked for.
    auto& killer = GameObject::Create("K").AddComponent<CallRecorder>();
    killer.onUpdate = [&] {
        if (parentRef) engine::Object::Destroy(parentRef.Get());
    };
    engine.RunFrame();
    // Destroy during K's update: P and C still get this frame's late calls, then go at the end.
    EXPECT_EQ(Take(), (Calls{"K:Awake", "K:OnEnable", "K:Start", "P:Update", "C:Update", "K:Update",
                             "P:LateUpdate", "C:LateUpdate", "K:LateUpdate", "P:OnDisable", "C:OnDisable",
                             "P:OnDestroy", "C:OnDestroy"}));
    // Destroying the parent took the child along, though Destroy was called for P alone. Both got
    // OnDisable before either got OnDestroy.
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    // K is the one root left.
    EXPECT_EQ(engine.Scenes().ActiveScene().RootObjects().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject& g = GameObject::Create("G");
    auto& r = g.AddComponent<CallRecorder>();
    engine::Ref<CallRecorder> ref(r);
    Take();
    // Asked for before the first frame, and the recorder still gets its Start and a full round of
    // frame calls before it goes.
    engine::Object::Destroy(r);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"G:Start", "G:Update", "G:LateUpdate", "G:OnDisable", "G:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(g.GetComponent<CallRecorder>(), nullptr);
}

TEST_F(LifecycleTest, DestroyOfAnInactiveNeverAwokenObjectSendsNothing) {
    GameObject& g = GameObject::Create("G");
    g.SetActive(false);
    g.AddComponent<CallRecorder>();
    // Awake was never sent, so neither OnDisable nor OnDestroy follows: destruction calls are sent
    // to a behaviour that had its creation calls.
    engine::Object::Destroy(g);
    engine.RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveObjectsInOrder) {
    GameObject::Create("A").AddComponent<CallRecorder>();
    GameObject& b = GameObject::Create("B");
    b.AddComponent<CallRecorder>();
    GameObject& off = GameObject::Create("Off");
    off.AddComponent<CallRecorder>();
    off.SetActive(false);
    Take();
    // Pause and quit calls go out from within these functions; no frame runs before the
    // comparison. Off is inactive and gets none of them.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);  // no change, no call
    engine.SetApplicationPaused(false);
    engine.RequestQuit();
    EXPECT_EQ(Take(), (Calls{"A:Pause(true)", "B:Pause(true)", "A:Pause(false)", "B:Pause(false)", "A:Quit",
                             "B:Quit"}));
    EXPECT_TRUE(engine.HasQuit());
}

TEST_F(LifecycleTest, SurvivorsKeepRunningAcrossASceneSwitch) {
    GameObject& keep = GameObject::Create("Keep");
    keep.AddComponent<CallRecorder>();
    // Has to come before the switch, which destroys whatever belongs to the old scene.
    engine.Scenes().KeepAcrossSceneLoads(keep);
    GameObject::Create("Old").AddComponent<CallRecorder>();
    engine.RunFrame();
    Take();
    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    // The switch destroys at once rather than at the end of a frame, so Old's calls are in the log
    // without a RunFrame.
    EXPECT_EQ(Take(), (Calls{"Old:OnDisable", "Old:OnDestroy"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
    engine.RunFrame();
    // Keep goes on where it was: no second Awake, OnEnable or Start in the new scene.
    EXPECT_EQ(Take(), (Calls{"Keep:Update", "Keep:LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    // T stands before R in the scene, so an exception that got out of the update pass would cost R
    // its calls.
    struct Thrower : engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    engine::LogCapture log;
    GameObject::Create("T").AddComponent<Thrower>();
    GameObject::Create("R").AddComponent<CallRecorder>();
    Take();
    engine.RunFrame();
    EXPECT_TRUE(log.Contains("boom", engine::LogLevel::Error));
    EXPECT_EQ(Take(), (Calls{"R:Start", "R:Update", "R:LateUpdate"}));
}

TEST_F(LifecycleTest, FindComponentsInParentsAndChildren) {
    struct Marker : engine::Behaviour {};
    GameObject& root = GameObject::Create("Root");
    auto& rootMarker = root.AddComponent<Marker>();
    GameObject& mid = GameObject::Create("Mid", &root.GetTransform());
    GameObject& leaf = GameObject::Create("Leaf", &mid.GetTransform());
    auto& leafMarker = leaf.AddComponent<Marker>();
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &leafMarker);  // nearest first, itself included
    EXPECT_EQ(mid.GetComponentInParent<Marker>(), &rootMarker);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
    // Leaf is now inactive through Mid. The plain search leaves its marker out and finds just
    // Root's; passing true counts inactive objects as well.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The path starts below the transform that is asked, so "Root" is not part of it, and a name
    // that matches nothing gives null.
    EXPECT_EQ(root.GetTransform().Find("Mid/Leaf"), &leaf.GetTransform());
    EXPECT_EQ(root.GetTransform().Find("Mid/Nope"), nullptr);
}

// Look-ups of a final type test the exact type; others still find subtypes. A base, a final
// subtype, another subtype beside it and an unrelated type, on one object in that order.
TEST_F(LifecycleTest, ComponentLookUpsByFinalAndOpenTypes) {
    // These types are empty on purpose: the look-ups have nothing but the type itself to go by.
    struct Base : engine::Behaviour {};
    struct Sealed final : Base {};
    struct Open : Base {};
    struct Alone final : engine::Component {};
    GameObject& g = GameObject::Create("G");
    auto& base = g.AddComponent<Base>();
    auto& sealed = g.AddComponent<Sealed>();
    auto& open = g.AddComponent<Open>();
    auto& sealedAgain = g.AddComponent<Sealed>();
    EXPECT_EQ(g.GetComponent<Base>(), &base);      // the first that is one, subtypes included
    EXPECT_EQ(g.GetComponent<Sealed>(), &sealed);  // not the base before it
    EXPECT_EQ(g.GetComponent<Open>(), &open);
    EXPECT_EQ(g.GetComponent<Alone>(), nullptr);
    EXPECT_EQ(g.GetComponents<Sealed>(), (std::vector<Sealed*>{&sealed, &sealedAgain}));
    // Four, as the base, both sealed ones and the open one are each a Base.
    EXPECT_EQ(g.GetComponents<Base>().size(), 4u);
    EXPECT_EQ(g.GetComponent<engine::Transform>(), &g.GetTransform());  // a final type of the engine
    auto& alone = g.AddComponent<Alone>();
    EXPECT_EQ(g.GetComponent<Alone>(), &alone);
    EXPECT_EQ(g.GetComponentInParent<Alone>(), &alone);
    // The frame is needed because the component goes at its end. After that the look-up moves on
    // to the next one of the same type.
    engine::Object::Destroy(sealed);
    engine.RunFrame();
    EXPECT_EQ(g.GetComponent<Sealed>(), &sealedAgain);
}

}  // namespace

namespace {

// Spawns a root object from its destruction call, as an effect left behind would be.
struct SpawnOnDestroy : engine::Behaviour {
    void OnDestroy() override { GameObject::Create("Left behind"); }
};

TEST_F(LifecycleTest, DestructionCallThatCreatesRootsDuringASceneSwitchIsSafe) {
    // The spawners add roots to the old scene while its objects are being destroyed. Last comes
    // after them and must still get both of its calls, so the walk has to bear a list that grows
    // under it.
    for (int i = 0; i < 4; ++i) GameObject::Create("Old" + std::to_string(i)).AddComponent<SpawnOnDestroy>();
    GameObject::Create("Last").AddComponent<CallRecorder>();
    engine.RunFrame();
    Take();
    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    EXPECT_EQ(Take(), (Calls{"Last:OnDisable", "Last:OnDestroy"}));
    // The objects left behind went with the old scene; none of them ended up as a root of Next.
    EXPECT_TRUE(engine.Scenes().ActiveScene().RootObjects().empty());
}

}  // namespace

namespace {

// Enables another behaviour from its first-frame call.
struct EnableOnStart : CallRecorder {
    // Has to be set before the first frame, as Start uses it without a null check.
    engine::Behaviour* other = nullptr;
    void Start() override {
        // The base call keeps "A:Start" in the log, ahead of the OnEnable that the next line
        // causes.
        CallRecorder::Start();
        other->SetEnabled(true);
    }
};

TEST_F(LifecycleTest, BehaviourEnabledDuringTheFirstFramePhaseStartsNextFrame) {
    auto& a = GameObject::Create("A").AddComponent<EnableOnStart>();
    auto& b = GameObject::Create("B").AddComponent<CallRecorder>();
    b.SetEnabled(false);
    a.other = &b;
    Take();
    engine.RunFrame();
    // B is enabled while Start calls are being sent, but is not taken into that phase any more.
    // Without its Start it gets no Update or LateUpdate either, and begins in the next frame.
    EXPECT_EQ(Take(), (Calls{"A:Start", "B:OnEnable", "A:Update", "A:LateUpdate"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Calls{"B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

}  // namespace

namespace {

// Unlike SpawnOnDestroy, the object made here carries a recorder, so its own calls can be checked.
struct SpawnRecorderOnDestroy : engine::Behaviour {
    void OnDestroy() override { GameObject::Create("Spawned").AddComponent<CallRecorder>(); }
};

// An object made by a destruction call of the old scene goes with that scene, with its own calls.
TEST_F(LifecycleTest, ObjectMadeDuringASceneSwitchGetsItsDestructionCalls) {
    GameObject::Create("Old").AddComponent<SpawnRecorderOnDestroy>();
    engine.RunFrame();
    Take();
    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    // Spawned goes through its whole life inside SwitchTo. It gets no Start, as no frame runs in
    // the meantime.
    EXPECT_EQ(Take(), (Calls{"Spawned:Awake", "Spawned:OnEnable", "Spawned:OnDisable", "Spawned:OnDestroy"}));
}

}  // namespace

namespace {

// Runs without an end of its own, so it stops when the engine drops it. Both parameters are
// references and the coroutine keeps them as such: resumed after its owner was deleted, it would
// read freed memory. The wait comes first, so nothing is touched before the next frame.
engine::Routine TouchOwnerEachFrame(engine::Behaviour& owner, int& touches) {
    while (true) {
        co_await engine::WaitNextFrame{};
        touches += owner.Enabled() ? 1 : 0;
    }
}

// Each one spawns the next when destroyed, and runs a routine on itself.
struct EndlessSpawner : engine::Behaviour {
    // Static, so that it outlives the spawners whose routines refer to it, and one count covers
    // the whole chain.
    static inline int touches = 0;
    void Awake() override { StartRoutine(TouchOwnerEachFrame(*this, touches)); }
    // Each destruction makes a further spawner, so a takedown that simply went on until no object
    // was left would not end.
    void OnDestroy() override { GameObject::Create("Next").AddComponent<EndlessSpawner>(); }
};

TEST_F(LifecycleTest, RoutinesOfObjectsDeletedWithTheirSceneNeverRunAgain) {
    GameObject::Create("First").AddComponent<EndlessSpawner>();
    engine.Scenes().SwitchTo(std::make_unique<engine::Scene>("Next"));
    // Reset after the switch, so that the count covers just the frames below.
    EndlessSpawner::touches = 0;
    engine.RunFrames(3);
    EXPECT_EQ(EndlessSpawner::touches, 0);
    // The routines are gone from the scheduler, not merely idle. That includes those started by
    // spawners made during the switch.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

}  // namespace
