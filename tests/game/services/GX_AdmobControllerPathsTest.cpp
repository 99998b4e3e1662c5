// The banner, interstitial, rewarded and MREC request paths of the direct-network controller,
// driven on a controller of the test's own so the test owns its cancellation source.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/services/GX_AdmobController.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// The zero cappingTime keeps a minimum interval between ads from interfering with shows that
// follow each other closely.
AdLayerOptions With(const char* networks) {
    AdLayerOptions o;
    o.networks = networks;
    o.cappingTime = 0;
    return o;
}

// Every id starts with "unit-", so a test can search the log for that one prefix to find any of
// them.
std::shared_ptr<AdmobConfigData> Units() {
    auto c = std::make_shared<AdmobConfigData>();
    c->mrecID = "unit-mrec";
    c->openAppAdID = "unit-appopen";
    c->testBannerAds = "unit-banner";
    c->testInterstitialAds = "unit-interstitial";
    c->testRewardedAds = "unit-rewarded";
    return c;
}

// Member order matters, because members are built in declaration order. The ad layer comes first
// so that engine and network exist for the controller, and dispose must be set before the
// controller's initializer reads it. Destruction runs in reverse, so the controller goes before
// the layer it uses.
struct Rig {
    explicit Rig(const char* networks) : ads(With(networks)) {}
    AdLayer ads;
    std::shared_ptr<engine::CancellationTokenSource> dispose = std::make_shared<engine::CancellationTokenSource>();
    GX_AdmobController controller{Units(), dispose};
};

// One request path with a load retry: how to start it, what its failure writes, its counter.
struct RetryPath {
    const char* name;
    std::function<void(GX_AdmobController&)> request;
    const char* failureText;
    // Counts the failures in a row; a successful load sets it back to zero.
    std::function<int(const GX_AdmobController&)> attempts;
    const char* loadedText;
};

// The texts must match the controller's log lines exactly, spacing included: the MREC failure has
// two spaces after "fail". The tests count these strings, so a reworded log line has to be changed
// here too.
std::vector<RetryPath> RetryPaths() {
    return {
        {"interstitial", [](GX_AdmobController& c) { c.RequestAndLoadInterstitialAd(); },
         "Admob Interstitial ad failed to load with error: No fill.",
         [](const GX_AdmobController& c) { return c.RetryAttemptInter(); }, "Admob Interstitial ad loaded."},
        {"rewarded", [](GX_AdmobController& c) { c.RequestAndLoadRewardAd(); },
         "Admob Reward ad failed to load with error: No fill.",
         [](const GX_AdmobController& c) { return c.RetryAttemptReward(); }, "Admob Reward ad loaded."},
        {"mrec", [](GX_AdmobController& c) { c.RequestMrec(); }, "Mrec fail  3 No fill.",
         [](const GX_AdmobController& c) { return c.RetryAttemptMrec(); }, "Mrec complete"},
    };
}

// Unscaled times at which `text` was written, stepping frame by frame for `seconds`.
std::vector<double> TimesOf(AdLayer& ads, engine::LogCapture& log, const std::string& text, double seconds) {
    std::vector<double> at;
    // Starts from the present count, so lines written before the call get no time.
    int seen = log.Count(text);
    for (long long i = 0; i < static_cast<long long>(seconds * 60); ++i) {
        ads.Step();
        // Several matches within one frame each add an entry with the same time, which keeps the
        // result's size equal to the number of new lines.
        for (int now = log.Count(text); seen < now; ++seen) at.push_back(engine::Time::UnscaledTimeAsDouble());
    }
    return at;
}

TEST(AdmobControllerPaths, RetryDelaysDoubleFromTwoToSixtyFourSecondsOfUnscaledTime) {
    constexpr double kLoad = 0.5, kFrame = 1.0 / 60;
    const std::vector<double> delays = {2, 4, 8, 16, 32, 64, 64};
    for (const RetryPath& path : RetryPaths())
        for (float timeScale : {1.0f, 0.0f}) {
            SCOPED_TRACE(std::string(path.name) + " at time scale " + std::to_string(timeScale));
            Rig rig("direct-always-fails.json");
            // At scale 0 the game clock stands still, so a retry that waited on scaled time would
            // never come and the failure count below would be too small.
            engine::Time::SetTimeScale(timeScale);
            engine::LogCapture log;
            const double start = engine::Time::UnscaledTimeAsDouble();
            path.request(rig.controller);
            // The window is 0.5 + 1 + 190 of delays + 7 loads of 0.5 = 195 s. The eighth failure
            // is due at 194 s and a ninth not before 258.5 s, so exactly eight fit.
            double total = kLoad + 1;
            for (double d : delays) total += d + kLoad;
            std::vector<double> failures = TimesOf(rig.ads, log, path.failureText, total);
            // The first request has no delay before it, hence one failure more than there are
            // delays.
            ASSERT_EQ(failures.size(), delays.size() + 1);
            EXPECT_NEAR(failures[0] - start, kLoad, 5 * kFrame);
            // The gap between two failures is the back-off plus the next load, for example 2 + 0.5
            // = 2.5 s for the first retry. The five-frame tolerance covers the frames that timers
            // and answers take.
            for (size_t i = 1; i < failures.size(); ++i)
                EXPECT_NEAR(failures[i] - failures[i - 1], delays[i - 1] + kLoad, 5 * kFrame) << "retry " << i;
            // The counter goes on to 8 although the delay stopped growing at 64 s; only the delay
            // is capped, not the count.
            EXPECT_EQ(path.attempts(rig.controller), static_cast<int>(failures.size()));
            engine::Time::SetTimeScale(1);
        }
}

TEST(AdmobControllerPaths, ASuccessfulLoadResetsTheCounterAndHoldsTheAd) {
    for (const RetryPath& path : RetryPaths()) {
        SCOPED_TRACE(path.name);
        Rig rig("direct-fails-three.json");
        engine::LogCapture log;
        path.request(rig.controller);
        rig.ads.Seconds(8);  // fails at 0.5, 3 and 7.5 s
        EXPECT_EQ(path.attempts(rig.controller), 3) << "three failures in a row";
        EXPECT_FALSE(log.Contains(path.loadedText));
        // The third failure at 7.5 s is followed by a delay of 8 s and a load of 0.5 s, which
        // gives 16 s; this window ends at 17 s.
        rig.ads.Seconds(9);  // loads at 16 s
        EXPECT_TRUE(log.Contains(path.loadedText));
        EXPECT_EQ(path.attempts(rig.controller), 0);
        EXPECT_EQ(log.Count(path.failureText), 3);
    }
    // The loop checks only log lines and counters, so a second rig checks that the two full-screen
    // ads are also reported as ready.
    Rig rig("quick.json");
    rig.controller.RequestAndLoadInterstitialAd();
    rig.controller.RequestAndLoadRewardAd();
    rig.ads.Seconds(1);
    EXPECT_TRUE(rig.controller.IsInterAdsReady());
    EXPECT_TRUE(rig.controller.IsRewardAdsReady());
}

TEST(AdmobControllerPaths, TheDisposeTokenCancelsPendingReloadsAndLoadResults) {
    for (bool duringLoad : {false, true}) {
        SCOPED_TRACE(duringLoad ? "cancelled while loading" : "cancelled while waiting to reload");
        Rig rig("direct-always-fails.json");
        engine::LogCapture log;
        for (const RetryPath& path : RetryPaths()) path.request(rig.controller);
        // At 0.25 s the 0.5 s load is still under way, so its failure must never be reported. At
        // 1.0 s the failure has been logged once and the 2 s wait for the reload is running.
        rig.ads.Seconds(duringLoad ? 0.25 : 1.0);
        rig.dispose->Cancel();
        // Far longer than the 64 s cap, so a reload that survived the cancel would show up in the
        // counts.
        rig.ads.Seconds(200);
        for (const RetryPath& path : RetryPaths())
            EXPECT_EQ(log.Count(path.failureText), duringLoad ? 0 : 1) << path.name;
        EXPECT_EQ(log.Count("Requesting Interstitial ad."), 1);
        EXPECT_EQ(log.Count("Requesting Reward ad."), 1);
    }
}

TEST(AdmobControllerPaths, ReloadOpenAppAdAfterFailLoadsAfterItsDelayUnlessCancelled) {
    for (bool cancel : {false, true}) {
        Rig rig("quick.json");
        // Lets the ad layer's own start-up load of the app-open ad write its line before the
        // capture begins, so that only the reload is counted.
        rig.ads.Seconds(1);
        engine::LogCapture log;
        // The task is started without being awaited; the frame steps below drive it.
        rig.controller.ReloadOpenAppAdAfterFail(3).Forget();
        rig.ads.Seconds(2.9);
        EXPECT_EQ(log.Count("Load AOA Ads"), 0);
        // The 2.9 s and the later 0.2 s straddle the 3 s delay, so this cancel falls just before
        // the load would start.
        if (cancel) rig.dispose->Cancel();
        rig.ads.Seconds(0.2);
        EXPECT_EQ(log.Count("Load AOA Ads"), cancel ? 0 : 1);
    }
}

TEST(AdmobControllerPaths, AReplacedFullScreenAdIsDestroyedWithItsHandlersDetached) {
    struct Case {
        const char* name;
        std::function<void(GX_AdmobController&)> request;
        // Returns a shared pointer, so the test can still inspect an ad after the controller has
        // let go of it.
        std::function<std::shared_ptr<engine::DirectFullScreenAd>(const GX_AdmobController&)> held;
        const char* requestText;
    };
    const std::vector<Case> cases = {
        {"interstitial", [](GX_AdmobController& c) { c.RequestAndLoadInterstitialAd(); },
         [](const GX_AdmobController& c) { return c.InterstitialAd(); }, "Requesting Interstitial ad."},
        {"rewarded", [](GX_AdmobController& c) { c.RequestAndLoadRewardAd(); },
         [](const GX_AdmobController& c) { return c.RewardedAd(); }, "Requesting Reward ad."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig("quick.json");
        engine::LogCapture log;
        c.request(rig.controller);
        rig.ads.Seconds(1);
        std::shared_ptr<engine::DirectFullScreenAd> first = c.held(rig.controller);
        ASSERT_TRUE(first);
        // Shows that a handler was attached at all; without this, the zero counts further down
        // would prove nothing.
        EXPECT_EQ(first->OnAdFullScreenContentOpened.Count(), 1u);
        // The second request must drop the first ad before its own load answers, which is why the
        // checks that follow run without a frame step.
        c.request(rig.controller);
        EXPECT_FALSE(c.held(rig.controller)) << "released at once";
        EXPECT_TRUE(first->IsDestroyed());
        for (size_t n : {first->OnAdFullScreenContentOpened.Count(), first->OnAdFullScreenContentClosed.Count(),
                         first->OnAdImpressionRecorded.Count(), first->OnAdFullScreenContentFailed.Count(),
                         first->OnAdPaid.Count()})
            EXPECT_EQ(n, 0u);
        rig.ads.Seconds(1);
        ASSERT_TRUE(c.held(rig.controller));
        // Comparing pointers is meaningful because first still owns the old ad, so the new one
        // cannot reuse its address.
        EXPECT_NE(c.held(rig.controller), first);
        EXPECT_EQ(log.Count(c.requestText), 2);
    }
}

TEST(AdmobControllerPaths, AShownInterstitialLogsItsEventsAndStaysHeld) {
    Rig rig("quick.json");
    engine::LogCapture log;
    // With no ad held the call is ignored: no load is started on its behalf and the overlay stays
    // empty.
    rig.controller.ShowInterstitial("nothing-held");
    rig.ads.Step(2);
    EXPECT_FALSE(rig.ads.Overlay().FullScreenVisible());
    rig.controller.RequestAndLoadInterstitialAd();
    rig.ads.Seconds(1);
    ASSERT_TRUE(rig.controller.IsInterAdsReady());
    rig.controller.ShowInterstitial("any");
    rig.ads.Step(2);
    EXPECT_EQ(rig.ads.Overlay().ShownCount("interstitial"), 1);
    EXPECT_TRUE(log.Contains("Admob Interstitial ad opening."));
    EXPECT_TRUE(log.Contains("Admob Interstitial ad recorded an impression."));
    // Only the start of the line is matched, since the text goes on after the value.
    EXPECT_TRUE(log.Contains("Admob Interstitial ad received a paid event. (currency: EUR, value: 420000"));
    rig.ads.Overlay().CloseFullScreen();
    rig.ads.Step(2);
    EXPECT_TRUE(log.Contains("Admob Interstitial ad closed."));
    EXPECT_TRUE(rig.controller.IsInterAdsReady()) << "the shown ad stays held";
    // Ready here means held, not showable. The ad was used up by the first show, so a second show
    // reaches it and comes back as a logged error.
    rig.controller.ShowInterstitial("again");
    rig.ads.Step(2);
    EXPECT_TRUE(log.Contains("Admob Interstitial ad failed to show with error: The ad has already been shown"));
}

TEST(AdmobControllerPaths, ARewardedAdCallsSuccessOnlyWhenEarnedAndFailWhenNoneIsHeld) {
    Rig rig("quick.json");
    engine::LogCapture log;
    int success = 0, fail = 0;
    auto onSuccess = [&] { ++success; };
    auto onFail = [&] { ++fail; };
    // Without a held ad the failure callback runs at once, before any frame step. The next call
    // passes null for both callbacks and must leave the count at 1.
    rig.controller.ShowRewardedAd(onSuccess, onFail, "p");
    rig.controller.ShowRewardedAd(nullptr, nullptr, "p");  // no callbacks: nothing to call
    EXPECT_EQ(fail, 1);
    rig.controller.RequestAndLoadRewardAd();
    rig.ads.Seconds(1);
    ASSERT_TRUE(rig.controller.IsRewardAdsReady());
    rig.controller.ShowRewardedAd(onSuccess, onFail, "p");
    rig.ads.Seconds(1);
    EXPECT_EQ(success, 0) << "not earned before its countdown ends";
    EXPECT_TRUE(log.Contains("Admob Reward ad opening."));
    EXPECT_TRUE(log.Contains("Admob Reward ad recorded an impression."));
    EXPECT_TRUE(log.Contains("Admob Reward ad received a paid event. (currency: EUR, value: 125000"));
    // Brings the ad to about 2.2 s on screen; the reward was not yet given at 1 s.
    rig.ads.Seconds(1.2);
    // The success callback runs while the ad is still up. The mediation controller differs: it
    // calls back only after the ad closes.
    EXPECT_EQ(success, 1);
    rig.ads.Overlay().CloseFullScreen();
    rig.ads.Step(2);
    EXPECT_TRUE(log.Contains("Admob Reward ad closed."));
    // Closing must not call back again, neither success for the reward already given nor failure
    // for the close.
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 1);
}

TEST(AdmobControllerPaths, ABannerIsATopStripThatItsSuccessorDestroys) {
    Rig rig("quick.json");
    engine::LogCapture log;
    rig.controller.DestroyBannerAd();  // none held: nothing happens
    rig.controller.RequestBannerAd();
    std::shared_ptr<engine::DirectBannerView> first = rig.controller.BannerView();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size(), engine::DirectAdSize::Banner);
    EXPECT_EQ(first->Position(), engine::DirectAdPosition::Top);
    rig.ads.Seconds(0.5);
    EXPECT_TRUE(log.Contains("Banner ad loaded."));
    EXPECT_TRUE(log.Contains("Banner ad recorded an impression."));
    EXPECT_TRUE(log.Contains("Banner ad received a paid event. (currency: EUR, value: 5000"));
    EXPECT_TRUE(rig.ads.Overlay().StripVisible(engine::AdStripKind::Banner));
    // A second request destroys the held banner and detaches its handlers straight away, before
    // the new one has loaded.
    rig.controller.RequestBannerAd();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(first->OnBannerAdLoaded.Count(), 0u);
    EXPECT_NE(rig.controller.BannerView(), first);
    rig.ads.Seconds(0.5);
    // One line per banner, two in all; the destroyed banner adds none.
    EXPECT_EQ(log.Count("Banner ad loaded."), 2);
    // Destroying takes the strip off the screen but does not clear the controller's pointer, so a
    // non-null BannerView does not mean that a banner is alive.
    rig.controller.DestroyBannerAd();
    EXPECT_FALSE(rig.ads.Overlay().StripVisible(engine::AdStripKind::Banner));
    EXPECT_TRUE(rig.controller.BannerView()) << "the field keeps its reference";
}

TEST(AdmobControllerPaths, ABannerLoadFailureIsLoggedAndNotRetried) {
    Rig rig("direct-always-fails.json");
    engine::LogCapture log;
    rig.controller.RequestBannerAd();
    // If the banner used the back-off of the other paths, six retries would fit: 126 s of delays
    // and seven loads of 0.5 s make 129.5 s. A single failure line therefore shows that it does
    // not retry.
    rig.ads.Seconds(150);
    EXPECT_EQ(log.Count("Banner ad failed to load with error: No fill."), 1);
}

TEST(AdmobControllerPaths, AnMrecWaitsHiddenAtTheBottomUntilShown) {
    Rig rig("quick.json");
    engine::LogCapture log;
    rig.controller.ShowMrec();  // none yet: nothing happens
    rig.controller.RequestMrec();
    // The view exists as soon as it is requested, before its load has answered, so size and
    // position can be checked at once.
    std::shared_ptr<engine::DirectBannerView> view = rig.controller.MrecView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Size(), engine::DirectAdSize::MediumRectangle);
    EXPECT_EQ(view->Position(), engine::DirectAdPosition::Bottom);
    rig.ads.Seconds(0.5);
    EXPECT_TRUE(log.Contains("Mrec complete"));
    // Loading alone must not show the strip; it becomes visible only through ShowMrec.
    EXPECT_FALSE(rig.ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
    rig.controller.ShowMrec();
    EXPECT_TRUE(rig.ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
    rig.controller.HideMrec();
    EXPECT_FALSE(rig.ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
}

TEST(AdmobControllerPaths, AnMrecRetryReplacesTheFailedView) {
    Rig rig("direct-fails-three.json");
    rig.controller.RequestMrec();
    std::shared_ptr<engine::DirectBannerView> failed = rig.controller.MrecView();
    // The load fails at 0.5 s and the retry starts 2 s later, at about 2.5 s. Stopping at 2.7 s
    // catches the new view while it is still loading.
    rig.ads.Seconds(0.6 + 2.1);
    ASSERT_NE(rig.controller.MrecView(), failed);
    EXPECT_TRUE(failed->IsDestroyed());
    // With its handlers detached, the old view can no longer start a retry of its own beside the
    // new one.
    EXPECT_EQ(failed->OnBannerAdLoadFailed.Count(), 0u);
}

TEST(AdmobControllerPaths, AnInterstitialWithoutAUnitFailsAndRetries) {
    AdLayer ads(With("quick.json"));
    auto units = Units();
    // Built by hand instead of with Rig, because Rig always passes a full set of units.
    units->testInterstitialAds.clear();
    GX_AdmobController controller(units, std::make_shared<engine::CancellationTokenSource>());
    engine::LogCapture log;
    controller.RequestAndLoadInterstitialAd();
    // The failure arrives within two frames rather than after a load time, and it still counts as
    // a failed attempt.
    ads.Step(2);
    EXPECT_TRUE(log.Contains("Admob Interstitial ad failed to load with error: No ad unit was given."));
    EXPECT_EQ(controller.RetryAttemptInter(), 1);
    EXPECT_FALSE(log.Contains("unit-"));
}

TEST(AdmobControllerPaths, UnitIdsNeverReachTheLog) {
    Rig rig("direct-fails-three.json");
    engine::LogCapture log;
    rig.controller.RequestBannerAd();
    for (const RetryPath& path : RetryPaths()) path.request(rig.controller);
    // Covers the three failures and the successful load at 16 s, so both the failure and the
    // success lines are searched.
    rig.ads.Seconds(20);
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find("unit-"), std::string::npos) << line.text;
}

}  // namespace
