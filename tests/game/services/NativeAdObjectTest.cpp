/*
 * Runs the native ad views, placed from their prefabs, against a scripted ad layer and checks what
 * they log, show and report. Each ad test brings up an AdLayer on a settings file, steps it so the
 * networks are ready, places a view and advances frames until the load, retry or refresh under
 * test has happened. Evidence comes from captured log lines, the analytics events file and the
 * state of the view's widgets. The star tests need no ads: they start a bare engine, register the
 * game types and call ApplyRating directly.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/services/DirectNativeAd.h"
#include "game/services/NativeAdObject.h"
#include "game/services/NativeAdWorldObject.h"
#include "game/services/NativeStarController.h"
#include "game/services/UIStarController.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// Clones a prefab and hands back the T on the clone's top object. An AdLayer or Engine has to be
// up first, because the prefab comes out of the current AssetCache.
template <class T>
T& Place(const char* prefab) {
    engine::GameObject* templateRoot = engine::AssetCache::Current().Load(prefab).prefab;
    EXPECT_NE(templateRoot, nullptr) << prefab;
    return *engine::Instantiate(*templateRoot).GetComponent<T>();
}

AdLayerOptions Natives(const char* networks) {
    AdLayerOptions o;
    o.networks = networks;
    return o;
}

// Unscaled times at which the log gained a native request.
std::vector<double> RequestTimes(AdLayer& ads, engine::LogCapture& log, size_t count, double limit) {
    // The limit is a point on the unscaled clock, not a duration from the call. Reaching it
    // returns a short list, so callers assert the size before indexing.
    std::vector<double> times;
    while (times.size() < count && ads.Engine().TimeData().unscaledTime < limit) {
        ads.Step();
        // The log's total is compared with the times already noted, so the capture must start
        // before the view is placed and hold no earlier requests. Two requests in one frame get
        // the same time, and the list may then exceed count.
        while (static_cast<size_t>(log.Count("Reqest Native Ads")) > times.size())
            times.push_back(ads.Engine().TimeData().unscaledTime);
    }
    return times;
}

TEST(NativeAdObject, StaysHiddenRetriesWithAGrowingDelayThenShowsAndFillsTheAd) {
    AdLayer ads(Natives("native-fails-three.json"));
    ads.Step(20);  // the network is up
    engine::LogCapture log;
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    std::vector<double> times = RequestTimes(ads, log, 4, 60);
    ASSERT_EQ(times.size(), 4u);
    // A 0.5 s load, then 2, 4 and 8 s of game time, plus the frames the answers take.
    const double backOff[] = {2, 4, 8};
    // The expected gaps are 2.5, 4.5 and 8.5 s: the failed load's 0.5 s plus the wait after it.
    // The tolerance is three frames, 0.05 s.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.5 + backOff[i - 1], 3.0 / 60.0);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "hidden while it never had an ad";
    // The fourth request has only just gone out, and its answer takes another 0.5 s.
    ads.Seconds(1);
    ASSERT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.RetryAttempt(), 0);
    EXPECT_TRUE(log.Contains("Native loaded Success: LocalDirect"));
    EXPECT_FALSE(view.adHeadline->GetText().empty()) << "filled at the frame after the load";
    EXPECT_EQ(view.adHeadline->GetText(), view.Ad()->GetHeadlineText());
    EXPECT_EQ(view.callToAction->GetText(), view.Ad()->GetCallToActionText());
    EXPECT_NE(view.adIcon->texture, nullptr);
    EXPECT_FALSE(log.Contains("Native Ads: register fail"));
}

TEST(NativeAdObject, NoRetryWhileTheGameIsPaused) {
    AdLayer ads(Natives("native-fails-three.json"));
    ads.Step(20);
    engine::LogCapture log;
    Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    // Long enough for the 0.5 s load to fail, but well short of the 2 s wait that follows, so the
    // pause falls inside that wait.
    ads.Seconds(1);
    ASSERT_EQ(log.Count("Native loaded fail: No fill."), 1);
    engine::Time::SetTimeScale(0);
    ads.Seconds(30);
    EXPECT_EQ(log.Count("Reqest Native Ads"), 1);
    engine::Time::SetTimeScale(1);
    // Covers the whole 2 s delay even if none of it had run before the pause, yet is too short for
    // a third request, which would need another failed load and a 4 s wait.
    ads.Seconds(2.1);
    EXPECT_EQ(log.Count("Reqest Native Ads"), 2);
}

TEST(NativeAdObject, PaidEventsReachAnalyticsOnlyFromTheHeldAdOfALiveView) {
    AdLayer ads(Natives("quick.json"));
    ads.Step(20);
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    ads.Seconds(1);
    ASSERT_TRUE(view.HasAd());
    auto impressions = ads.Events("analytics.jsonl", "ad_impression");
    ASSERT_EQ(impressions.size(), 1u) << "registration counts as the impression";
    EXPECT_EQ(impressions[0]["parameters"],
              (nlohmann::json{{"ad_platform", "ironSource"}, {"ad_source", "AdMob"}, {"ad_unit_name", "NativeAd"},
                              {"ad_format", "NativeAd"}, {"currency", "USD"}, {"value", 0.25}}));
    // Holding the ad here keeps it alive past its view, so that a paid event can still be raised
    // on it afterwards.
    std::shared_ptr<engine::DirectNativeAd> ad = view.Ad();
    engine::Object::Destroy(view.GetGameObject());
    ads.Step();
    ad->OnPaidEvent(engine::AdValue{500000, "USD"});
    EXPECT_EQ(ads.Events("analytics.jsonl", "ad_impression").size(), 1u) << "a destroyed view no longer reports";
}

TEST(NativeAdObject, BlockingFollowsTheNotificationWhileEnabledAndEndsWhenDisabled) {
    AdLayer ads(Natives("quick.json"));
    ads.Step(20);
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    // Has to be added before the first frame is stepped, since that is when the view gathers the
    // colliders it will switch.
    auto& collider = view.GetGameObject().GetTransform().Find("CallToAction")->GetGameObject().AddComponent<engine::BoxCollider2D>();
    ads.Seconds(1);
    ASSERT_TRUE(view.GetGameObject().ActiveSelf());
    ASSERT_EQ(view.Colls().size(), 1u) << "read at the first frame, before the view hid itself";
    auto* block = view.GetGameObject().GetTransform().Find("Block")->GetGameObject().GetComponent<engine::Image>();
    // The notification is static, so it is raised on the class and not on this view. Blocking
    // turns the Block image's raycast target on and the colliders off; unblocking reverses both.
    NativeAdObject::OnBlockNative->Invoke(true);
    EXPECT_TRUE(block->raycastTarget);
    EXPECT_FALSE(collider.Enabled());
    NativeAdObject::OnBlockNative->Invoke(false);
    EXPECT_FALSE(block->raycastTarget);
    EXPECT_TRUE(collider.Enabled());
    // Blocked again first, so that disabling the view has something to undo.
    NativeAdObject::OnBlockNative->Invoke(true);
    view.GetGameObject().SetActive(false);
    EXPECT_FALSE(block->raycastTarget) << "disabling a view unblocks it";
    NativeAdObject::OnBlockNative->Invoke(true);
    EXPECT_FALSE(block->raycastTarget) << "a disabled view hears nothing";
}

TEST(NativeAdObject, ALoadThatArrivesAfterTheViewWasDestroyedChangesNothing) {
    AdLayer ads(Natives("quick.json"));
    ads.Step(20);
    engine::LogCapture log;
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    // Two frames let the request go out but end far inside the 0.5 s load, so the view is
    // destroyed while its answer is pending.
    ads.Step(2);
    ASSERT_EQ(log.Count("Reqest Native Ads"), 1);
    engine::Object::Destroy(view.GetGameObject());
    ads.Seconds(2);
    EXPECT_FALSE(log.Contains("Native loaded Success"));
    EXPECT_TRUE(ads.Events("analytics.jsonl", "ad_impression").empty());
}

TEST(NativeAdWorldObject, RefreshesFourSecondsAfterEachLoadWhileVisible) {
    AdLayer ads(Natives("quick.json"));
    ads.Step(20);
    engine::LogCapture log;
    NativeAdWorldObject& view = Place<NativeAdWorldObject>("prefabs/ads/NativeAdWorld.json");
    std::vector<double> times = RequestTimes(ads, log, 3, 30);
    ASSERT_EQ(times.size(), 3u);
    // A full cycle is the 0.5 s load plus the 4 s wait, 4.5 s between requests. It is measured
    // between the second and third requests.
    EXPECT_NEAR(times[2] - times[1], 0.5 + 4.0, 3.0 / 60.0);
    EXPECT_TRUE(view.HasAd());
    EXPECT_TRUE(log.Contains("Native Reg: True True True True True"));
}

// One rating and the fill expected of each star, first to last. The list needs five entries,
// because the test indexes it by star.
struct StarCase {
    double rating;
    std::vector<float> fills;
};

// The parameterised cases run under the suite name Ratings/UIStarRating, which keeps them apart
// from the plain TEST of the same name further down.
class UIStarRating : public ::testing::TestWithParam<StarCase> {};

// Star i should hold the rating minus i, clipped to 0..1: for 3.5, star 3 gets 0.5 and star 4 gets
// 0. Ratings above five fill every star; negative ones and NaN fill none.
TEST_P(UIStarRating, FillsWholeStarsThenTheFractionOfTheNext) {
    engine::Engine e;
    game::RegisterGameTypes();
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    UIStarController& stars = *view.starController;
    stars.ApplyRating(GetParam().rating);
    ASSERT_EQ(stars.Stars().size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(stars.Stars()[i]->Fill(), GetParam().fills[i]) << "star " << i;
}

INSTANTIATE_TEST_SUITE_P(Ratings, UIStarRating,
                         ::testing::Values(StarCase{3.5, {1, 1, 1, 0.5f, 0}}, StarCase{3.0, {1, 1, 1, 0, 0}},
                                           StarCase{0.0, {0, 0, 0, 0, 0}}, StarCase{-2.0, {0, 0, 0, 0, 0}},
                                           StarCase{5.0, {1, 1, 1, 1, 1}}, StarCase{7.5, {1, 1, 1, 1, 1}},
                                           StarCase{0.25, {0.25f, 0, 0, 0, 0}},
                                           StarCase{std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0}}),
                         [](const auto& info) {
                             std::string name = std::to_string(info.param.rating);
                             // Test names may hold only letters, digits and underscores, so 3.5
                             // goes from "3.500000" to "rating_3_500000". Names must also be
                             // unique, and to_string keeps six decimals, so ratings closer than
                             // that would clash.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return "rating_" + name;
                         });

TEST(UIStarRating, ANonPositiveRatingLeavesTheWidgetsVisibilityAlone) {
    engine::Engine e;
    game::RegisterGameTypes();
    NativeAdObject& view = Place<NativeAdObject>("prefabs/ads/NativeAdView.json");
    UIStarController& stars = *view.starController;
    // Hidden beforehand, because on a visible widget a rating of 0 that wrongly showed it would go
    // unnoticed.
    stars.GetGameObject().SetActive(false);
    stars.ApplyRating(0);
    EXPECT_FALSE(stars.GetGameObject().ActiveSelf());
    stars.ApplyRating(2);
    EXPECT_TRUE(stars.GetGameObject().ActiveSelf());
}

TEST(NativeStarBar, WidthIsTheWeightTimesTheRating) {
    engine::Engine e;
    game::RegisterGameTypes();
    NativeAdWorldObject& view = Place<NativeAdWorldObject>("prefabs/ads/NativeAdWorld.json");
    NativeStarController& bar = *view.starController;
    auto* fill = bar.GetGameObject().GetTransform().Find("Fill")->GetGameObject().GetComponent<engine::SpriteRenderer>();
    const float weight = 0.3f;  // the prefab's starFillWeight
    // Read before any rating is applied, so the loop can tell that only the width changes.
    const float height = fill->DrawnSize().y;
    struct Case {
        double rating;
        float width;
    };
    // The cases share one bar in this order, so -1 must shrink the 1.26 left by 4.2 back to 0, and
    // infinity must clear the 1.8 left by 6. A rating of 6 is not capped at five here, unlike in
    // the UI stars.
    for (const Case c : {Case{4.2, 4.2f * weight}, Case{-1, 0}, Case{6, 6 * weight},
                         Case{std::numeric_limits<double>::infinity(), 0}}) {
        bar.ApplyRating(c.rating);
        EXPECT_NEAR(fill->DrawnSize().x, c.width, 1e-5) << c.rating;
        EXPECT_FLOAT_EQ(fill->DrawnSize().y, height);
    }
}

}  // namespace
