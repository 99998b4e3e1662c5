/*
 * Drives the app-open ad of the direct-network controller through the manager: load, show, close
 * and the load of its successor. A failed first load is not repeated, while a failed show is
 * followed by a new load. Other tests check that overlapping native requests keep their own
 * handlers and that a full game launch shows the app-open ad on return from the background.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/services/GX_AdmobController.h"
#include "tests/game/services/AdsHarness.h"
#include "tests/game/support/GameHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

AdLayerOptions With(const char* networks) {
    AdLayerOptions o;
    o.networks = networks;
    o.cappingTime = 0;
    return o;
}

// Steps up to 180 frames by default. Readiness is read again at the end, so an ad that arrives in
// the last frame still counts.
bool WaitForAppOpen(AdLayer& ads, double seconds = 3) {
    for (int i = 0; i < seconds * 60 && !ads.manager->IsOAAReady(); ++i) ads.Step();
    return ads.manager->IsOAAReady();
}

TEST(AdmobController, TheAppOpenAdIsHeldWhileOnScreenAndItsSuccessorLoadsAfterItCloses) {
    // Opened before the layer so that the lines of the start-up load are captured too.
    engine::LogCapture log;
    AdLayer ads(With("quick.json"));
    ASSERT_TRUE(WaitForAppOpen(ads));
    EXPECT_TRUE(log.Contains("AppOpenAd loaded. Please background the app and return."));
    ads.manager->ShowOAA();
    ads.Step(2);
    EXPECT_TRUE(ads.manager->IsOAAReady()) << "still held while it is on screen";
    EXPECT_TRUE(log.Contains("Displayed app open ad"));
    EXPECT_TRUE(log.Contains("Received paid event. (currency: EUR, value: 1000000"));
    ads.Overlay().CloseFullScreen();
    ads.Step(2);
    EXPECT_TRUE(log.Contains("Closed app open ad"));
    EXPECT_FALSE(ads.manager->IsOAAReady()) << "released at close; the next one is loading";
    // One load at start-up and one caused by the close.
    EXPECT_EQ(log.Count("Load AOA Ads"), 2);
    EXPECT_TRUE(WaitForAppOpen(ads));
}

TEST(AdmobController, AFailedFirstLoadIsFinalForTheProcess) {
    engine::LogCapture log;
    AdLayer ads(With("appopen-fails-first.json"));
    // Long enough for several retries at the 2, 4 and 8 s delays the other ad kinds use, so the
    // single load line shows there are none here.
    ads.Seconds(30);
    EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: No fill.)"));
    EXPECT_EQ(log.Count("Load AOA Ads"), 1) << "no retry";
    EXPECT_FALSE(ads.manager->IsOAAReady());
    // A fresh capture holds nothing from the failed load, which makes the check for no lines at
    // all possible.
    engine::LogCapture after;
    ads.manager->ShowOAA();
    ads.Step(2);
    EXPECT_FALSE(ads.Overlay().FullScreenVisible());
    EXPECT_TRUE(after.Lines().empty()) << "ShowOAA without a held ad does nothing and writes nothing";
}

TEST(AdmobController, AnAdThatFailsToShowIsReleasedAndReplaced) {
    engine::LogCapture log;
    AdLayer ads(With("display-fails.json"));
    ASSERT_TRUE(WaitForAppOpen(ads));
    ads.manager->ShowOAA();
    ads.Step(2);
    EXPECT_TRUE(log.Contains("Failed to present the ad (reason: The ad failed to present)"));
    EXPECT_FALSE(ads.manager->IsOAAReady());
    EXPECT_TRUE(WaitForAppOpen(ads));
    // The manager's 4-second stamp of the failed request still stands.
    ads.manager->ShowOAA();
    EXPECT_FALSE(ads.Overlay().FullScreenVisible());
}

TEST(AdmobController, EachNativeRequestReachesTheHandlersPassedWithIt) {
    AdLayer ads(With("quick.json"));
    ads.Step(20);
    int first = 0, second = 0;
    auto* controller = ads.manager->AdmobController();
    controller->RequestNativeAd([&](std::shared_ptr<engine::DirectNativeAd>) { ++first; }, nullptr);
    // Both requests are under way together. If the second replaced the handlers of the first, the
    // counts would be 0 and 2 instead of 1 and 1.
    controller->RequestNativeAdRuntime([&](std::shared_ptr<engine::DirectNativeAd>) { ++second; }, nullptr);
    ads.Seconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(AdmobController, AReturnFromTheBackgroundShowsTheAppOpenAd) {
    game_testing::DataFolder data("ads-resume");
    game_testing::GameLaunch game(data, ads_testing::Fixture("quick.json"));  // a first launch: no app-open ad at start-up
    ASSERT_GT(game.StepUntilScene("HomeScene", 2000), 0);
    ASSERT_EQ(engine::AdOverlay::Current().ShownCount("appOpen"), 0);
    // The ad has to be held before the pause, because ShowOAA does nothing without one.
    ASSERT_TRUE(game.StepUntil([] { return GX_AdManager::Instance->IsOAAReady(); }, 600));
    game.Engine().SetApplicationPaused(true);
    // A frame runs while paused, so that pause and resume are not folded into one frame.
    game.Step();
    game.Engine().SetApplicationPaused(false);
    game.Step();
    game.Step();
    EXPECT_EQ(engine::AdOverlay::Current().ShownCount("appOpen"), 1);
    EXPECT_TRUE(engine::AdOverlay::Current().FullScreenVisible());
}

}  // namespace
