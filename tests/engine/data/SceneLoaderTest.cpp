/*
 * Switches scenes through SceneLoader and checks when the change takes effect and what outlives
 * it. A load asked for outside a frame happens at once, and one asked for during a frame waits for
 * the frame's end. An asynchronous load is read in the background and then activated at the end of
 * a frame that allows it. Call order comes from the shared CallLog, and engine::Ref handles show
 * which objects were destroyed. WaitForBackgroundWork precedes the frames wherever a result would
 * otherwise depend on thread timing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::SceneLoader;
using engine::SceneManager;
using testing_support::CallLog;
using namespace data_test;

namespace {

class SceneLoaderTest : public DataFixture {
protected:
    static std::vector<std::string> Take() { return std::exchange(CallLog, {}); }
    static bool Has(const std::vector<std::string>& log, const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    // An entry that was not logged gets log.size(), an index past all real ones. A less-than check
    // therefore proves that its left entry exists, but says nothing about whether the right one
    // does.
    static long Index(const std::vector<std::string>& log, const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    }
};

TEST_F(SceneLoaderTest, HeldActivationWaitsAtNineTenthsThenSwitchesKeepingSurvivors) {
    SceneLoader::LoadScene("loading/First");  // outside a frame: at once
    EXPECT_EQ(SceneManager::ActiveSceneName(), "loading/First");
    engine->RunFrames(2);
    // Held through Ref because the handle turns null when its object is destroyed, so it can still
    // be tested after the switch.
    engine::Ref<Survivor> keeper = SceneManager::Current().SurvivingScene().FindRoot("Keeper")->GetComponent<Survivor>();
    engine::Ref<engine::GameObject> old = SceneManager::Current().ActiveScene().FindRoot("Old");
    ASSERT_TRUE(keeper);
    ASSERT_TRUE(old);
    Take();

    auto op = SceneLoader::LoadSceneAsync("loading/Second");
    // Set before the next frame runs, since a finished read would otherwise be activated in that
    // frame.
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress, 0.0f);
    // Lets the read finish first, so that the very first frame below must already show 0.9.
    SceneLoader::WaitForBackgroundWork();
    for (int i = 0; i < 30; ++i) {
        engine->RunFrame();
        ASSERT_EQ(op->progress, 0.9f);
        ASSERT_FALSE(op->isDone);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "loading/First");
    // Take also clears what the 30 waiting frames logged, so the next log begins with the
    // activation frame.
    EXPECT_FALSE(Has(Take(), "New:Awake"));
    int framesBefore = keeper->frames;

    op->allowSceneActivation = true;
    engine->RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(op->error.empty());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "loading/Second");
    auto log = Take();
    // The old scene's objects go with their disable and destruction calls before the new ones wake.
    EXPECT_LT(Index(log, "Old:OnDisable"), Index(log, "Old:OnDestroy"));
    EXPECT_LT(Index(log, "Old:OnDestroy"), Index(log, "New:Awake"));
    EXPECT_LT(Index(log, "New:Awake"), Index(log, "New:OnEnable"));
    EXPECT_FALSE(Has(log, "Keeper:OnDestroy"));
    // Nothing in the test reset this handle; it reads as null because the old scene's object is
    // gone.
    EXPECT_EQ(old, nullptr);

    // The survivor and its routine carry on in the new scene.
    ASSERT_TRUE(keeper);
    engine->RunFrames(3);
    // The counter rises once a frame: one for the frame that activated the scene plus the three
    // just run makes 4.
    EXPECT_EQ(keeper->frames, framesBefore + 4);
    EXPECT_TRUE(Has(Take(), "New:Start"));
}

TEST_F(SceneLoaderTest, ActivationRunsAtTheEndOfTheFrameItIsAllowedIn) {
    SceneLoader::LoadScene("loading/Stage");
    Probe& stage = *SceneManager::Current().ActiveScene().FindRoot("Stage")->GetComponent<Probe>();
    auto op = SceneLoader::LoadSceneAsync("loading/Second");
    SceneLoader::WaitForBackgroundWork();
    Take();
    engine->RunFrame();  // allowed from the start: read, then activated in this frame's last phase
    auto log = Take();
    EXPECT_TRUE(op->isDone);
    // The old scene goes through its whole frame, late update included, before it is torn down.
    EXPECT_LT(Index(log, "Stage:LateUpdate"), Index(log, "Stage:OnDestroy"));
    EXPECT_TRUE(Has(log, "New:Awake"));
    EXPECT_FALSE(Has(log, "New:Start"));  // its first frame is the next one
    (void)stage;
}

TEST_F(SceneLoaderTest, ImmediateReloadReplacesTheActiveSceneAtTheEndOfTheFrame) {
    SceneLoader::LoadScene("loading/Stage");
    engine::Scene* before = &SceneManager::Current().ActiveScene();
    engine::Ref<Probe> stage = before->FindRoot("Stage")->GetComponent<Probe>();
    engine->RunFrame();
    // The load is asked for in the middle of an update, while the calling object belongs to the
    // scene to be replaced. The hook is set on this instance, so the reloaded Stage does not ask
    // for another load.
    stage->onUpdate = [] { SceneLoader::LoadScene(SceneManager::ActiveSceneName()); };
    Take();
    engine->RunFrame();
    auto log = Take();
    // The rest of the frame still ran in the old scene; then it was replaced by a fresh copy.
    EXPECT_LT(Index(log, "Stage:LateUpdate"), Index(log, "Stage:OnDestroy"));
    // Proves that Stage:OnDestroy was logged at all, because Index would give exactly log.size()
    // if it were absent.
    EXPECT_LT(Index(log, "Stage:OnDestroy"), static_cast<long>(log.size()));
    EXPECT_EQ(stage, nullptr);
    engine::Scene& after = SceneManager::Current().ActiveScene();
    EXPECT_NE(&after, before);
    EXPECT_EQ(after.Name(), "loading/Stage");
    ASSERT_NE(after.FindRoot("Stage"), nullptr);
    // The new scene's objects are woken and enabled as the last act of the frame, with no Start or
    // Update after it.
    EXPECT_EQ(log.back(), "Stage:OnEnable");
}

TEST_F(SceneLoaderTest, AFailedBackgroundLoadReportsAndLeavesTheRunningScene) {
    SceneLoader::LoadScene("loading/Stage");
    engine::Scene* running = &SceneManager::Current().ActiveScene();
    // Has to exist before the loads begin in order to catch their error messages.
    engine::LogCapture capture;

    // Malformed JSON is found by the read itself, before activation is even allowed.
    auto malformed = SceneLoader::LoadSceneAsync("bad/Malformed");
    malformed->allowSceneActivation = false;
    // A fault in the objects is found when they are built.
    auto unknown = SceneLoader::LoadSceneAsync("bad/UnknownField");
    SceneLoader::WaitForBackgroundWork();
    // One frame reports both failures, including that of the load whose activation is still held
    // back.
    engine->RunFrame();

    EXPECT_TRUE(malformed->isDone);
    EXPECT_NE(malformed->error.find("malformed JSON"), std::string::npos);
    EXPECT_TRUE(unknown->isDone);
    EXPECT_NE(unknown->error.find("unknown field 'lable'"), std::string::npos);
    EXPECT_TRUE(capture.Contains("Scene 'bad/UnknownField' could not be loaded", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Scene 'bad/Malformed' could not be loaded", engine::LogLevel::Error));
    // The same address means the running scene was left in place, not replaced by an equal one.
    EXPECT_EQ(&SceneManager::Current().ActiveScene(), running);
    engine->RunFrame();
    EXPECT_TRUE(Has(Take(), "Stage:Update"));
}

TEST_F(SceneLoaderTest, AFailedImmediateLoadInAFrameIsLoggedAndTheSceneStays) {
    SceneLoader::LoadScene("loading/Stage");
    engine::Scene* running = &SceneManager::Current().ActiveScene();
    engine::Ref<Probe> stage = running->FindRoot("Stage")->GetComponent<Probe>();
    // The fault surfaces while a frame is running, so it has to end up in the log; an exception
    // leaving RunFrame would fail the test.
    stage->onUpdate = [] { SceneLoader::LoadScene("bad/MissingReference"); };
    engine::LogCapture capture;
    engine->RunFrame();
    EXPECT_TRUE(capture.Contains("missing reference", engine::LogLevel::Error));
    EXPECT_EQ(&SceneManager::Current().ActiveScene(), running);
    // The old objects are still alive, so a failed build must not have cost the running scene its
    // contents.
    EXPECT_TRUE(stage);
}

TEST_F(SceneLoaderTest, EngineShutdownWaitsForAReadInProgress) {
    auto op = SceneLoader::LoadSceneAsync("loading/Second");
    // The test keeps its own hold on op, so the flag can still be read once the engine is gone. No
    // frame ran after the request, hence the load cannot have completed.
    engine.reset();  // must neither crash nor leave the worker running
    EXPECT_FALSE(op->isDone);
}

}  // namespace
