/*
 * Measures when the mediation controller asks the network for interstitial and rewarded loads, and
 * checks that failed loads are repeated with a doubling delay up to 64 seconds, also while the
 * game's time scale is zero. Further tests check that a success restarts the back-off and that
 * failure events carry the network status. Times are read from the engine's unscaled clock, frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/services/MediationAdNetwork.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// Unscaled times at which each unit asked the network for a load, both units side by side.
struct LoadLog {
    std::vector<double> inter, reward;
};

// Turns the network's running request counters into times: a counter ahead of its list adds the
// current frame's time, at most one entry per unit and frame. It ends when both lists hold count
// entries, or at the limit, so callers must check the sizes.
LoadLog LoadTimes(AdLayer& ads, size_t count, double limit) {
    auto& network = engine::MediationAdNetwork::Current();
    LoadLog log;
    while ((log.inter.size() < count || log.reward.size() < count) && ads.Engine().TimeData().unscaledTime < limit) {
        ads.Step();
        const double now = ads.Engine().TimeData().unscaledTime;
        if (network.Interstitial().LoadRequests() > static_cast<int>(log.inter.size())) log.inter.push_back(now);
        if (network.Rewarded().LoadRequests() > static_cast<int>(log.reward.size())) log.reward.push_back(now);
    }
    return log;
}

// The parameter is the time scale: 1 for a running game, 0 for a paused one.
class RetryOnUnscaledTime : public ::testing::TestWithParam<float> {};

TEST_P(RetryOnUnscaledTime, FailedLoadsAreRetriedAfterTwoFourEightUpToSixtyFourSeconds) {
    AdLayerOptions options;
    options.networks = "full-screen-fails.json";
    AdLayer ads(options);
    engine::Time::SetTimeScale(GetParam());
    // The eighth request is due about 7 × 0.5 + 190 = 193.5 s after the first, so the limit of 400
    // s is reached only if retries stop.
    LoadLog log = LoadTimes(ads, 8, 400);
    // Each gap is the network's 0.5 s load, the back-off, and the frames the answers take to arrive.
    const double backOff[] = {2, 4, 8, 16, 32, 64, 64};
    for (const auto* times : {&log.inter, &log.reward}) {
        SCOPED_TRACE(times == &log.inter ? "interstitial" : "rewarded");
        ASSERT_EQ(times->size(), 8u);
        for (size_t i = 1; i < times->size(); ++i)
            EXPECT_NEAR((*times)[i] - (*times)[i - 1], 0.5 + backOff[i - 1], 3.0 / 60.0) << "retry " << i;
    }
    // Eight requests but seven failures: stepping stops once the eighth load has been asked for,
    // before its answer.
    EXPECT_EQ(ads.Max().RetryAttemptInter(), 7);
    EXPECT_EQ(ads.Max().RetryAttemptReward(), 7);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, RetryOnUnscaledTime, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0 ? "paused" : "running"; });

TEST(MaxControllerRetry, ASuccessfulLoadRestartsTheBackOff) {
    AdLayerOptions options;
    options.networks = "inter-fails-three.json";
    AdLayer ads(options);
    // Three failures cost 2 + 4 + 8 = 14 s of delay plus the load times, well within these 30 s.
    for (int i = 0; i < 60 * 30 && !ads.Max().IsInterAdsReady(); ++i) ads.Step();
    ASSERT_TRUE(ads.Max().IsInterAdsReady());
    EXPECT_EQ(engine::MediationAdNetwork::Current().Interstitial().LoadRequests(), 4);
    EXPECT_EQ(ads.Max().RetryAttemptInter(), 0);
    // With the counter back at 0, the next failure is attempt 1 and waits 2 s again instead of 16
    // s.
    EXPECT_DOUBLE_EQ(GX_MaxController::RetryDelay(ads.Max().RetryAttemptInter() + 1), 2.0);
}

TEST(MaxControllerRetry, TheDelayTableStopsGrowingAtSixtyFour) {
    // The delay is 2 to the power of the attempt, with the exponent held at 6; attempt 3 gives 8,
    // and attempts 6, 7 and 8 all give 64.
    const double expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 0; attempt < 9; ++attempt) EXPECT_DOUBLE_EQ(GX_MaxController::RetryDelay(attempt), expected[attempt]);
}

TEST(MaxControllerRetry, LoadFailuresAreSentWithTheNetworkStatus) {
    struct Case {
        int reachability;
        const char* interEvent;
        const char* errormsg;
    };
    for (const Case c : {Case{1, "ads_inter_loaded_fail", "ReachableInternet No Fill"},
                         Case{0, "ads_inter_loaded_fail_no_internet", "NoInternet No Fill"}}) {
        SCOPED_TRACE(c.interEvent);
        AdLayerOptions options;
        options.networks = "full-screen-fails.json";
        AdLayer ads(options);
        // Set before the first load has failed, since the status in the event has to reflect this
        // value.
        engine::Application::SetReachabilityOverride(c.reachability);
        ads.Seconds(1.5);
        auto events = ads.Events("analytics.jsonl", c.interEvent);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0]["parameters"]["errormsg"], c.errormsg);
        engine::Application::SetReachabilityOverride(-1);
    }
}

}  // namespace
