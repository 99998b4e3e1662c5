/*
 * Shows rewarded ads through the mediation controller and checks which callback runs, when it runs
 * and what is left behind afterwards. The outcome is decided by whether the reward came before the
 * close, and is reported only after the close. Around that, the tests check the showing flag, the
 * time scale, the logged and sent events and the loading of the next ad. The last test covers an
 * interstitial whose display fails with no analytics manager present.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// Counts callback runs. The returned functions hold a pointer to this object, so it must stay in
// place for as long as one of them may still be called.
struct Calls {
    int success = 0, failure = 0;
    std::function<void()> Success() {
        return [this] { ++success; };
    }
    std::function<void()> Failure() {
        return [this] { ++failure; };
    }
};

// Waits up to 600 frames, or 10 s. It returns void because the ASSERT macros can only be used in
// functions that do.
void WaitForRewarded(AdLayer& ads) {
    for (int i = 0; i < 600 && !ads.Max().IsRewardAdsReady(); ++i) ads.Step();
    ASSERT_TRUE(ads.Max().IsRewardAdsReady());
}

AdLayerOptions NoInterval(const char* networks = "quick.json") {
    AdLayerOptions o;
    o.networks = networks;
    o.cappingTime = 0;
    return o;
}

TEST(RewardedAd, ClosedAfterItsRewardCallsTheSuccessCallbackOnceClosedBeforeTheFailure) {
    struct Case {
        double watchSeconds;  // the fixture's ad grants its reward after 2 s
        int success, failure;
    };
    // Watching 2.5 s passes the reward at 2 s, so the close reports success; 1.0 s falls short of
    // it, so the close reports failure.
    for (const Case c : {Case{2.5, 1, 0}, Case{1.0, 0, 1}}) {
        SCOPED_TRACE(c.watchSeconds);
        AdLayer ads(NoInterval());
        WaitForRewarded(ads);
        Calls calls;
        ads.manager->ShowRewardedAd(calls.Success(), calls.Failure(), "OnShowHint");
        ASSERT_TRUE(ads.Overlay().FullScreenVisible());
        ads.Seconds(c.watchSeconds);
        EXPECT_EQ(calls.success + calls.failure, 0) << "nothing is called while the ad is up";
        EXPECT_TRUE(ads.Max().IsShowingNormalAd());
        ads.Overlay().CloseFullScreen();
        ads.Seconds(0.5);
        EXPECT_EQ(calls.success, c.success);
        EXPECT_EQ(calls.failure, c.failure);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "closing the ad lets the game run again";
        // The flag outlasts the ad by 3 seconds of game time, and a fresh ad is loaded at once.
        ads.Seconds(2.4);
        EXPECT_TRUE(ads.Max().IsShowingNormalAd());
        ads.Seconds(0.2);
        EXPECT_FALSE(ads.Max().IsShowingNormalAd());
        EXPECT_TRUE(ads.Max().IsRewardAdsReady());
        EXPECT_EQ(calls.success, c.success) << "a callback runs once";
    }
}

TEST(RewardedAd, TheCloseButtonIsTappedByItsObjectPath) {
    AdLayer ads(NoInterval());
    WaitForRewarded(ads);
    Calls calls;
    ads.manager->ShowRewardedAd(calls.Success(), calls.Failure(), "OnShowHint");
    ASSERT_NE(ads.Overlay().FullScreenObject(), nullptr);
    EXPECT_EQ(ads.Overlay().FullScreenObject()->Path(), "AdOverlay");
    // The tap is due half a second after the reward at 2 s and half a second before the 3 s of
    // stepping end, so it closes an ad that has been earned.
    const double at = ads.Engine().TimeData().realtime + 2.5;
    engine::ScriptedInput::LoadString(R"([{"at": )" + std::to_string(at) +
                                      R"(, "clock": "real", "action": "tap", "target": "AdOverlay/Close"}])");
    ads.Seconds(3);
    EXPECT_FALSE(ads.Overlay().FullScreenVisible());
    EXPECT_EQ(calls.success, 1);
}

TEST(RewardedAd, AFailedDisplayCallsNeitherCallbackAndClearsTheFlag) {
    AdLayer ads(NoInterval("display-fails.json"));
    WaitForRewarded(ads);
    engine::LogCapture log;
    Calls calls;
    ads.manager->ShowRewardedAd(calls.Success(), calls.Failure(), "OnShowHint");
    // Gives time for the flag to clear and for the replacement ad to load, both checked below.
    ads.Seconds(4);
    EXPECT_EQ(calls.success + calls.failure, 0);
    EXPECT_FALSE(ads.Overlay().FullScreenVisible());
    EXPECT_FALSE(ads.Max().IsShowingNormalAd());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The log carries the display error's own text.
    EXPECT_TRUE(log.Contains("LogEventAdsRewardFail : OnShowHint---Failed to display the ad"));
    EXPECT_TRUE(log.Contains("I got RewardedVideoAdShowFailedEvent, code :  DisplayFailed, description : "
                             "Failed to display the ad"));
    auto fails = ads.Events("analytics.jsonl", "ads_reward_fail");
    ASSERT_EQ(fails.size(), 1u);
    // This value has 41 characters and arrives whole, so the limit on the error message does not
    // apply to the placement.
    EXPECT_EQ(fails[0]["parameters"]["placement"], "ReachableInternet LocalNetwork OnShowHint");
    // The status takes 17 characters and a space, which leaves 21 for the message: "Failed to
    // display the" fits exactly and " ad" is dropped.
    EXPECT_EQ(fails[0]["parameters"]["errormsg"], "ReachableInternet Failed to display the") << "cut to 39 characters";
    EXPECT_TRUE(ads.Max().IsRewardAdsReady()) << "a failed display is answered by a new load";
}

TEST(RewardedAd, EachShowUsesItsOwnCallbacks) {
    AdLayer ads(NoInterval());
    WaitForRewarded(ads);
    Calls first, second;
    ads.manager->ShowRewardedAd(first.Success(), first.Failure(), "OnShowHint");
    ads.Seconds(2.5);
    ads.Overlay().CloseFullScreen();
    // Passes the 3 s during which the flag outlasts the first ad, so the second show starts from a
    // clear state.
    ads.Seconds(4);
    WaitForRewarded(ads);
    ads.manager->ShowRewardedAd(second.Success(), second.Failure(), "Other");
    // A single frame on screen is far less than the 2 s needed for the reward, so this close must
    // go to the second failure callback and leave the first pair's counts alone.
    ads.Step();
    ads.Overlay().CloseFullScreen();
    ads.Seconds(1);
    EXPECT_EQ(first.success, 1);
    EXPECT_EQ(first.failure, 0);
    EXPECT_EQ(second.failure, 1) << "closed before its reward";
    EXPECT_EQ(second.success, 0);
}

TEST(RewardedAd, ARequestWithoutAReadyAdIsLoggedAndStillCountsAsEligible) {
    AdLayer ads(NoInterval("full-screen-fails.json"));
    ads.Seconds(1);
    engine::LogCapture log;
    Calls calls;
    // Calls the controller directly, so the request reaches its own check for a ready ad without
    // passing through the manager.
    ads.Max().ShowRewardedAd(calls.Success(), calls.Failure(), "OnShowHint");
    ads.Step();
    EXPECT_TRUE(log.Contains("Show Reward Ads Failed : ads no ready"));
    // The eligible event is sent for the request itself, whether or not an ad can be shown.
    EXPECT_EQ(ads.Events("attribution.jsonl", "af_rewarded_ad_eligible").size(), 1u);
    // Neither callback runs in this case, so a caller cannot rely on the failure callback to learn
    // that no ad was ready.
    EXPECT_EQ(calls.success + calls.failure, 0);
}

TEST(Interstitial, AFailedDisplayWithoutAnAnalyticsManagerStillClearsTheFlagAndReloads) {
    AdLayer ads(NoInterval("display-fails.json"));
    for (int i = 0; i < 600 && !ads.Max().IsInterAdsReady(); ++i) ads.Step();
    // Destroyed only after an ad is ready and one frame before the show, so that the display
    // failure is handled with no analytics manager to report to.
    engine::Object::Destroy(ads.firebase->GetGameObject());
    ads.Step();
    ads.manager->ShowInterstitial("");
    ads.Seconds(4);
    EXPECT_FALSE(ads.Max().IsShowingNormalAd());
    EXPECT_TRUE(ads.Max().IsInterAdsReady());
}

}  // namespace
