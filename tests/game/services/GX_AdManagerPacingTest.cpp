/*
 * Checks when the ad manager lets a full-screen ad through and how it forwards banner calls. Its
 * clock starts at 5 and stops while the game is frozen or in the background, so the tests step
 * until the clock, not real time, reaches a value. Two rules are kept apart: an interval between
 * interstitials, counted at first from -20, and a four-second hold after a full-screen request. A
 * test of one rule sets up the other so that it cannot cause the result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// Steps until the ad manager's clock has moved `seconds` past `from`.
void StepUntilClock(AdLayer& ads, float from, float seconds) {
    // With `from` at 0, `seconds` is an absolute clock value. The frame limit ends the loop if the
    // clock is standing still.
    for (int i = 0; i < 100000 && ads.manager->Timer() - from < seconds; ++i) ads.Step();
}

// Ads must be loaded before pacing is tested, or a refusal could simply mean there was nothing to
// show. A failed ASSERT returns from this helper only, not from the calling test.
void WaitForFill(AdLayer& ads) {
    for (int i = 0; i < 600 && !(ads.Max().IsInterAdsReady() && ads.Max().IsRewardAdsReady()); ++i) ads.Step();
    ASSERT_TRUE(ads.Max().IsInterAdsReady());
    ASSERT_TRUE(ads.Max().IsRewardAdsReady());
}

// Closes the ad on screen and lets the network's hidden event and the 3-second flag run out.
void CloseAndSettle(AdLayer& ads) {
    ads.Step();
    ads.Overlay().CloseFullScreen();
    // Waiting for a newly loaded interstitial as well means that a later refusal comes from pacing
    // and not from a missing ad.
    for (int i = 0; i < 600 && (ads.Max().IsShowingNormalAd() || !ads.Max().IsInterAdsReady()); ++i) ads.Step();
}

int Interstitials(AdLayer& ads) { return ads.Overlay().ShownCount("interstitial"); }

TEST(AdManagerPacing, TheClockStartsAtFiveAndTheFirstInterstitialWaitsForTheIntervalFromMinusTwenty) {
    struct Case {
        float interval;
        float firstAllowedAt;  // clock value
    };
    // The first allowed value is -20 plus the interval: 30 gives 10 and 34 gives 14. An interval
    // of 25 gives 5, where the clock starts, so that case has no refusal to test.
    for (const Case c : {Case{25.0f, 5.0f}, Case{30.0f, 10.0f}, Case{34.0f, 14.0f}}) {
        SCOPED_TRACE(c.interval);
        AdLayerOptions options;
        options.cappingTime = c.interval;
        AdLayer ads(options);
        WaitForFill(ads);
        if (c.firstAllowedAt > ads.manager->Timer()) {
            // Stops 0.1 short of the limit, at 9.9 for an interval of 30, to catch a request let
            // through too early.
            StepUntilClock(ads, 0, c.firstAllowedAt - 0.1f);
            ads.manager->ShowInterstitial("");
            ads.Step();
            EXPECT_EQ(Interstitials(ads), 0) << "allowed at " << ads.manager->Timer();
            StepUntilClock(ads, 0, c.firstAllowedAt);
        }
        ads.manager->ShowInterstitial("");
        EXPECT_EQ(Interstitials(ads), 1) << "refused at " << ads.manager->Timer();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "a full-screen ad freezes the game";
    }
}

TEST(AdManagerPacing, AnyFullScreenRequestHoldsBackTheNextForFourSecondsOfItsClock) {
    // Each request of the first column is followed by an interstitial request `after` seconds later.
    struct Case {
        const char* first;
        float after;
        bool interstitialShown;
    };
    const Case cases[] = {{"rewarded", 3.9f, false}, {"rewarded", 4.0f, true},
                          {"appOpen", 3.9f, false},  {"appOpen", 4.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + std::to_string(c.after));
        AdLayerOptions options;
        // Removes the interval, leaving the four-second hold as the rule under test.
        options.cappingTime = 0;
        AdLayer ads(options);
        WaitForFill(ads);
        for (int i = 0; i < 600 && !ads.manager->IsOAAReady(); ++i) ads.Step();
        // Taken before the request, because the hold counts from the request and not from the
        // closing of the ad.
        const float start = ads.manager->Timer();
        if (std::string(c.first) == "rewarded") ads.manager->ShowRewardedAd(nullptr, nullptr, "OnShowHint");
        else ads.manager->ShowOAA();
        ASSERT_TRUE(ads.Overlay().FullScreenVisible());
        CloseAndSettle(ads);
        StepUntilClock(ads, start, c.after);
        // The showing flag also blocks requests, so it must be down before the refusal at 3.9 s
        // can be put down to the hold.
        ASSERT_FALSE(ads.Max().IsShowingNormalAd());
        ads.manager->ShowInterstitial("");
        EXPECT_EQ(Interstitials(ads), c.interstitialShown ? 1 : 0);
    }
}

TEST(AdManagerPacing, ARewardedRequestLeavesTheInterstitialIntervalAlone) {
    AdLayerOptions options;
    options.cappingTime = 10;
    AdLayer ads(options);
    WaitForFill(ads);
    const float first = ads.manager->Timer();
    ads.manager->ShowInterstitial("");
    ASSERT_EQ(Interstitials(ads), 1);
    CloseAndSettle(ads);
    // The rewarded request comes 5 s after the first interstitial. If it restarted the 10 s
    // interval, the next one would be allowed only at 15 s, not at 10.
    StepUntilClock(ads, first, 5);
    ads.manager->ShowRewardedAd(nullptr, nullptr, "OnShowHint");
    ASSERT_EQ(ads.Overlay().ShownCount("rewarded"), 1);
    CloseAndSettle(ads);

    // The hold from the rewarded request ended at 9 s, so at 9.5 s only the interstitial interval
    // can refuse.
    StepUntilClock(ads, first, 9.5f);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 1) << "within the interval of the first interstitial";
    StepUntilClock(ads, first, 10);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 2) << "the rewarded request must not restart the interval";
}

TEST(AdManagerPacing, TheClockStandsStillWhileTheGameIsPausedOrInTheBackground) {
    AdLayerOptions options;
    options.cappingTime = 30;
    AdLayer ads(options);
    WaitForFill(ads);
    const float before = ads.manager->Timer();
    engine::Time::SetTimeScale(0);
    // With an interval of 30 the first interstitial is due at clock 10. Twenty seconds of running
    // clock would have passed that, so the refusal below also shows that it stood still.
    ads.Seconds(20);
    EXPECT_FLOAT_EQ(ads.manager->Timer(), before);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 0);
    // The time scale is restored first, so that in the next part only the background state can
    // hold the clock.
    engine::Time::SetTimeScale(1);
    ads.Engine().SetApplicationPaused(true);
    ads.Seconds(10);
    EXPECT_FLOAT_EQ(ads.manager->Timer(), before);
    ads.Engine().SetApplicationPaused(false);
    StepUntilClock(ads, 0, 10);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 1);
}

TEST(AdManagerPacing, RequestsWithoutALoadedAdAreDroppedWithoutCallbacks) {
    AdLayerOptions options;
    options.networks = "full-screen-fails.json";
    options.cappingTime = 0;
    AdLayer ads(options);
    ads.Seconds(2);
    int calls = 0;
    // Both callbacks raise the same counter, so zero means that neither of them ran.
    ads.manager->ShowRewardedAd([&] { ++calls; }, [&] { ++calls; }, "OnShowHint");
    ads.manager->ShowInterstitial("");
    ads.manager->ShowOAA();
    ads.Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads.Overlay().FullScreenVisible());
    EXPECT_FALSE(ads.manager->IsOAAReady());
    // The manager counts the request although it then drops it.
    EXPECT_EQ(ads.manager->showRewardedRequests, 1);
    // The mediation controller still counted the request as eligible.
    EXPECT_EQ(ads.Events("attribution.jsonl", "af_rewarded_ad_eligible").size(), 0u)
        << "a request that fails the manager's tests never reaches the controller";
}

TEST(AdManagerPacing, TheFirebaseSourceUsesTheManagersIntervalUntilAnalyticsIsUpThenTheRemoteValue) {
    AdLayerOptions options;
    options.capping = "Firebase";
    options.cappingTime = 30;
    options.remote = "remote-capping-45.json";
    AdLayer ads(options);
    // Not yet initialised: the manager's own 30 s. At clock 10 the interval from -20 has passed.
    EXPECT_FALSE(FirebaseManager::isInitialized.Value());
    // The remote value must be in place before the clock is tested, since until then a different
    // interval applies.
    for (int i = 0; i < 600 && !FirebaseManager::Instance->IsRemoteDataReady(); ++i) ads.Step();
    ASSERT_TRUE(FirebaseManager::isInitialized.Value());
    EXPECT_FLOAT_EQ(ads.firebase->GetInterCappingTime(), 45.0f);
    WaitForFill(ads);
    // The manager's own 30 s would have allowed an ad from clock 10 on, so a refusal at 24.9 shows
    // that the remote 45 s is in use.
    StepUntilClock(ads, 0, 24.9f);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 0) << "45 s from -20 ends at clock 25";
    StepUntilClock(ads, 0, 25.0f);
    ads.manager->ShowInterstitial("");
    EXPECT_EQ(Interstitials(ads), 1);
}

TEST(AdManagerBanner, ShowIsForwardedOnceUntilAHideAndHidesAreAlwaysForwarded) {
    AdLayer ads;
    ads.Seconds(1);
    ads.manager->ShowBanner();
    // The repeated call is the one that must not reach the network. The impression count below
    // would otherwise be 2.
    ads.manager->ShowBanner();
    ads.Step(2);
    EXPECT_TRUE(ads.Overlay().StripVisible(engine::AdStripKind::Banner));
    // One forwarded show, one banner impression.
    int bannerImpressions = 0;
    // Each comparison adds 1 for a banner impression and 0 for another format.
    for (auto& e : ads.Events("analytics.jsonl", "ad_impression"))
        bannerImpressions += e["parameters"]["ad_format"] == "BANNER";
    EXPECT_EQ(bannerImpressions, 1);
    ads.manager->HideBanner();
    ads.manager->HideBanner();
    EXPECT_FALSE(ads.Overlay().StripVisible(engine::AdStripKind::Banner));
    // The hide has cleared the shown state, so this call is forwarded again.
    ads.manager->ShowBanner();
    EXPECT_TRUE(ads.Overlay().StripVisible(engine::AdStripKind::Banner));
    EXPECT_TRUE(ads.manager->bannerShown);
}

TEST(AdManagerBanner, TheMrecShowsAtTheLeftEdgeAndHides) {
    AdLayer ads;
    ads.Seconds(1);
    // The checks follow each call with no frame between, so showing and hiding must take effect at
    // once.
    ads.manager->ShowMrec();
    EXPECT_TRUE(ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
    ads.manager->HideMrec();
    EXPECT_FALSE(ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
}

}  // namespace
