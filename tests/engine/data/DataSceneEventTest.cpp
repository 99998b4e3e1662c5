/*
 * Builds and fires scene events, both authored in a scene and put together in code, and checks
 * which calls run, in what order and with which arguments. Probe writes each call to a shared log,
 * which the tests empty just before Invoke and compare afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::GameObject;
using engine::SceneEvent;
using testing_support::CallLog;
using namespace data_test;

namespace {

class DataSceneEventTest : public DataFixture {
protected:
    // Returns the log and empties it in one step, so each check sees only what was logged since
    // the last one.
    static std::vector<std::string> Take() { return std::exchange(CallLog, {}); }
};

TEST_F(DataSceneEventTest, AuthoredCallsRunInOrderThenListeners) {
    engine::SceneLoader::LoadScene("fields/All");
    auto& scene = engine::SceneManager::Current().ActiveScene();
    Everything& e = *scene.FindRoot("Holder")->GetComponent<Everything>();
    GameObject& target = *scene.FindRoot("Target");
    std::vector<std::string> order;
    e.onEvent.AddListener([&] { order.push_back("listener"); });
    // Throws away what loading the scene may have logged.
    Take();
    e.onEvent.Invoke();
    // Add(5) on the probe, then SetActive(false) on its object (which disables the probe).
    EXPECT_EQ(Take(), (std::vector<std::string>{"Target:Add(5)", "Target:OnDisable"}));
    EXPECT_FALSE(target.ActiveSelf());
    EXPECT_EQ(order, (std::vector<std::string>{"listener"}));
}

TEST_F(DataSceneEventTest, CallsTakeEachArgumentKindAndSkipDestroyedTargets) {
    GameObject& g = GameObject::Create("G");
    Probe& p = g.AddComponent<Probe>();
    p.label = "me";
    GameObject& gone = GameObject::Create("Gone");
    Probe& goneProbe = gone.AddComponent<Probe>();
    SceneEvent event;
    event.AddCall(p, "Ping");
    event.AddCall(p, "SetFlag", true);
    event.AddCall(p, "Add", -3);
    event.AddCall(p, "Scale", 0.5f);
    event.AddCall(p, "Say", std::string("words"));
    event.AddCall(p, "Point", engine::Ref<engine::Object>(&g));
    event.AddCall(p, "PointAt", engine::Ref<engine::Object>(&g));  // the object stands for its probe
    event.AddCall(goneProbe, "Ping");
    event.AddCall(p, "Point", engine::Ref<engine::Object>());
    engine::Object::Destroy(gone);
    // Runs a frame so that the requested destruction is carried out. The event still holds its
    // call to the destroyed probe.
    engine->RunFrame();
    Take();
    // Nine calls were added and eight are logged. The one with the destroyed target is skipped,
    // while the one with a null argument still runs.
    event.Invoke();
    EXPECT_EQ(Take(), (std::vector<std::string>{"G:Ping", "G:SetFlag(true)", "G:Add(-3)", "G:Scale(0.500000)",
                                                "G:Say(words)", "G:Point(G)", "G:PointAt(me)", "G:Point(null)"}));
}

TEST_F(DataSceneEventTest, AThrowingCallIsLoggedAndTheRestStillRun) {
    Probe& p = GameObject::Create("G").AddComponent<Probe>();
    SceneEvent event;
    event.AddCall(p, "Fail");
    event.AddCall(p, "Ping");
    int listened = 0;
    int id = event.AddListener([&] { ++listened; });
    // Added after the counting listener, so one run meets a failure among the calls and another
    // among the listeners.
    event.AddListener([&] { throw std::runtime_error("listener failure"); });
    engine::LogCapture capture;
    Take();
    event.Invoke();
    EXPECT_EQ(Take(), (std::vector<std::string>{"G:Ping"}));
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(capture.Contains("probe failure", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("listener failure", engine::LogLevel::Error));
    // Once removed by its id, the counting listener must stay at 1 through the second Invoke.
    event.RemoveListener(id);
    event.Invoke();
    EXPECT_EQ(listened, 1);
}

TEST_F(DataSceneEventTest, CodeCallsAreCheckedLikeAuthoredOnes) {
    GameObject& g = GameObject::Create("G");
    Probe& p = g.AddComponent<Probe>();
    SceneEvent event;
    EXPECT_THROW(event.AddCall(p, "Pong"), std::invalid_argument);
    EXPECT_THROW(event.AddCall(p, "Add"), std::invalid_argument);
    // A float is not cut down to fit an int parameter.
    EXPECT_THROW(event.AddCall(p, "Add", 1.5f), std::invalid_argument);
    EXPECT_THROW(event.AddCall(p, "PointAt", engine::Ref<engine::Object>(&GameObject::Create("NoProbe"))),
                 std::invalid_argument);
    EXPECT_THROW(event.AddCall(g.GetTransform(), "Ping"), std::invalid_argument);
    event.AddCall(g, "SetActive", false);
    // Only the valid call is held, so the refused ones left nothing in the event.
    EXPECT_EQ(event.Calls().size(), 1u);
}

}  // namespace
