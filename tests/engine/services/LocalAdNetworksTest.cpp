#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/DirectAdNetwork.h"
#include "engine/services/DirectNativeAd.h"
#include "engine/services/DirectNativeAdLoader.h"
#include "engine/services/MediationAdNetwork.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/TypeRegistry.h"

namespace {

class LocalNetworks : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the engine is built, so the fixture's short latencies are in place whenever
        // the networks read their settings. The frame counts in the tests depend on that file.
        setenv(engine::AdNetworkSettings::kEnvironmentVariable, (std::string(TEST_FIXTURES) + "/services/quick.json").c_str(), 1);
        engine_ = std::make_unique<engine::Engine>();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());  // the overlay prefabs are interface trees
    }
    void TearDown() override {
        // The engine goes first, while the variable it ran under is still set. A test may call
        // TearDown and SetUp itself to get a fresh engine.
        engine_.reset();
        unsetenv(engine::AdNetworkSettings::kEnvironmentVariable);
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LocalNetworks, TheDirectNetworkAnswersItsStartOnAWorkerThreadAndRunsActionsOnTheMainThreadLater) {
    auto& network = engine::DirectAdNetwork::Current();
    // Atomic because the worker thread writes them while the main thread reads. ranOnMain can be a
    // plain bool, since the queued action that writes it is expected on the main thread.
    std::atomic<bool> onWorker{false}, called{false};
    const auto mainThread = std::this_thread::get_id();
    bool ranOnMain = false;
    network.Initialize([&](engine::DirectInitializationState) {
        onWorker = std::this_thread::get_id() != mainThread;
        called = true;
        network.RunOnMainThread([&] { ranOnMain = std::this_thread::get_id() == mainThread; });
    });
    EXPECT_FALSE(called) << "never inside the call that started it";
    engine_->RunFrames(30);
    EXPECT_TRUE(called);
    EXPECT_TRUE(onWorker);
    EXPECT_TRUE(ranOnMain);
}

TEST_F(LocalNetworks, EachNativeLoaderGetsItsOwnResult) {
    auto& network = engine::DirectAdNetwork::Current();
    int first = 0, second = 0;
    // Both loaders ask for the same unit name, so the name can't tell their results apart. Crossed
    // results would show as 2 and 0 instead of 1 and 1.
    for (int* counter : {&first, &second}) {
        auto loader = network.CreateNativeAdLoader("unit");
        loader->OnNativeAdLoaded.Add(std::function<void(std::shared_ptr<engine::DirectNativeAd>)>(
            [counter](std::shared_ptr<engine::DirectNativeAd> ad) { *counter += ad != nullptr; }));
        loader->LoadAd();  // the loader lives on through its pending request
    }
    engine_->RunFrames(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// An event with a latency comes on the very frame at which its unscaled time is due (the fixture's
// interstitial takes 0.5 s: 30 frames of the fixed clock), also while the game is paused.
TEST_F(LocalNetworks, AnEventWithALatencyComesOnTheFrameItIsDue) {
    struct Case {
        int framesBefore;
        float timeScale;
    };
    for (const Case c : {Case{0, 1.0f}, Case{10, 1.0f}, Case{7, 0.0f}}) {
        SCOPED_TRACE(c.framesBefore);
        // A fresh engine for each case starts the frame count at zero again, and the network is
        // looked up only after the rebuild.
        TearDown();
        SetUp();
        auto& inter = engine::MediationAdNetwork::Current().Interstitial();
        engine_->RunFrames(c.framesBefore);
        engine::Time::SetTimeScale(c.timeScale);
        long long loadedOn = -1;
        inter.OnAdLoadedEvent.Add(std::function<void(std::string, engine::AdInfo)>(
            [&](std::string, engine::AdInfo) { loadedOn = engine_->TimeData().frameCount; }));
        inter.Load("u");
        engine_->RunFrames(40);
        // Ten frames before the request make the event due on frame 40, and seven on frame 37 even
        // with time scale 0. Equality catches an event that is one frame early as well as one that
        // is late; -1 means it never came.
        EXPECT_EQ(loadedOn, c.framesBefore + 30);
    }
}

TEST_F(LocalNetworks, AFullScreenAdFreezesTheGameTakesTouchesAndEndsWhenClosed) {
    auto& network = engine::MediationAdNetwork::Current();
    auto& inter = network.Interstitial();
    int hidden = 0, displayed = 0;
    inter.OnAdHiddenEvent.Add(std::function<void(std::string, engine::AdInfo)>([&](std::string, engine::AdInfo) { ++hidden; }));
    inter.OnAdDisplayedEvent.Add(
        std::function<void(std::string, engine::AdInfo)>([&](std::string, engine::AdInfo) { ++displayed; }));
    inter.Load("u");
    EXPECT_FALSE(inter.IsReady("u"));
    engine_->RunFrames(40);
    ASSERT_TRUE(inter.IsReady("u"));
    // A value other than the default 1, so that restoring the scale on close can be told from
    // merely resetting it.
    engine::Time::SetTimeScale(0.5f);
    inter.Show("u");
    EXPECT_FALSE(inter.IsReady("u")) << "a shown ad is used up";
    EXPECT_EQ(displayed, 0) << "events come at the start of a later frame";
    engine_->RunFrames(1);
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // A second full-screen ad cannot open over the first.
    int failed = 0;
    inter.OnAdDisplayFailedEvent.Add(std::function<void(std::string, engine::AdError, engine::AdInfo)>(
        [&](std::string, engine::AdError, engine::AdInfo) { ++failed; }));
    // Loading goes on while the first ad has the game frozen; it is Show that is refused, by an
    // event on the next frame.
    inter.Load("v");
    engine_->RunFrames(40);
    inter.Show("v");
    engine_->RunFrames(1);
    EXPECT_EQ(failed, 1);
    engine::AdOverlay::Current().CloseFullScreen();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the game's own time scale comes back";
    engine_->RunFrames(1);
    EXPECT_EQ(hidden, 1);
    // Still 1, because the refused ad "v" doesn't count as shown.
    EXPECT_EQ(engine::AdOverlay::Current().ShownCount("interstitial"), 1);
}

TEST_F(LocalNetworks, AnAdWhoseObjectsWereDestroyedEndsAsClosed) {
    auto& inter = engine::MediationAdNetwork::Current().Interstitial();
    int hidden = 0;
    inter.OnAdHiddenEvent.Add(std::function<void(std::string, engine::AdInfo)>([&](std::string, engine::AdInfo) { ++hidden; }));
    inter.Load("u");
    engine_->RunFrames(40);
    inter.Show("u");
    engine_->RunFrames(1);
    // This bypasses CloseFullScreen. The overlay has to notice the loss by itself, or the time
    // scale would stay at 0 and OnAdHiddenEvent would never come.
    engine::Object::Destroy(*engine::AdOverlay::Current().FullScreenObject());
    engine_->RunFrames(3);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
