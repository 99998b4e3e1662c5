/*
 * Checks the analytics manager through the ad layer harness: remote values, start-up, event
 * contents, push messages and a day count. Fixture files choose what the local networks and the
 * remote configuration answer, and the tests then step frames until the answers have arrived.
 * Results are read from the captured log and from the analytics and attribution files, which are
 * separate streams: analytics stays empty when its services are unavailable, while attribution is
 * still written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/MediationAdNetwork.h"
#include "engine/services/PushService.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

// Gives up after 120 frames without failing, so a caller must check readiness itself.
void WaitForRemote(AdLayer& ads) {
    for (int i = 0; i < 120 && !ads.firebase->IsRemoteDataReady(); ++i) ads.Step();
}

TEST(LimitLength, CutsToWholeCharacters) {
    const std::string forty(40, 'x');
    struct Case {
        std::string source;
        int max;
        std::string expected;
    };
    // The 39 and 40 character rows sit on either side of the limit. In the four-byte row, 3
    // characters are 2 + 4 = 6 bytes. Its literal is split before "cd" because c and d are hex
    // digits and would otherwise join the escape. In the broken row the lead byte is not followed
    // by a continuation byte, so it counts as one character by itself.
    const Case cases[] = {
        {forty.substr(0, 39), 39, forty.substr(0, 39)},
        {forty, 39, forty.substr(0, 39)},
        {"", 39, ""},
        {"short", 39, "short"},
        // Two-byte and four-byte sequences count as one character each and are never split.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
        {"ab\xF0\x9F\x9A\x80" "cd", 3, "ab\xF0\x9F\x9A\x80"},
        // A broken sequence still gives valid cut points.
        {"a\xC3z", 2, "a\xC3"},
    };
    for (const Case& c : cases) EXPECT_EQ(FirebaseManager::LimitLength(c.source, c.max), c.expected) << c.source;
}

TEST(FirebaseManager, RemoteValuesReplaceTheDefaultsOnlyWhenSane) {
    struct Case {
        const char* remote;
        float capping;
        std::string afk;
        bool error;
    };
    // Each key is judged separately: in the second row the capping is refused and stays 15, yet
    // "off" from the same fetch is taken.
    const Case cases[] = {{"remote-capping-45.json", 45.0f, "on", false},
                          {"remote-capping-nan.json", 15.0f, "off", true},
                          {"remote-capping-negative.json", 15.0f, "on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        AdLayerOptions options;
        options.remote = c.remote;
        // The capture has to exist before the ad layer, whose constructor already starts the
        // managers and may log.
        engine::LogCapture log;
        AdLayer ads(options);
        EXPECT_FLOAT_EQ(ads.firebase->GetInterCappingTime(), 15.0f) << "the default before any fetch";
        WaitForRemote(ads);
        ASSERT_TRUE(ads.firebase->IsRemoteDataReady());
        EXPECT_FLOAT_EQ(ads.firebase->GetInterCappingTime(), c.capping);
        EXPECT_EQ(std::get<std::string>(ads.firebase->remoteDiction["afk_inter"]), c.afk) << "an empty text keeps \"on\"";
        EXPECT_EQ(log.Contains("inter_ads_capping", engine::LogLevel::Error), c.error);
        // The success line appears even when the capping was refused, and then names the value
        // kept, 15.
        EXPECT_TRUE(log.Contains("Success: inter capping" + std::string(c.capping == 45.0f ? "45" : "15")));
    }
}

TEST(FirebaseManager, AThrottledFetchKeepsTheDefaults) {
    AdLayerOptions options;
    options.remote = "remote-throttled.json";
    engine::LogCapture log;
    AdLayer ads(options);
    // WaitForRemote would not help here, since a throttled fetch leaves the readiness flag false.
    // A fixed number of frames is run instead.
    ads.Step(10);
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch throttled until 2026-12-30 12:00:00"));
    EXPECT_FALSE(ads.firebase->IsRemoteDataReady());
    EXPECT_FLOAT_EQ(ads.firebase->GetInterCappingTime(), 15.0f);
}

TEST(FirebaseManager, ASecondInitializeDoesNothing) {
    engine::LogCapture log;
    AdLayer ads;
    ads.Step(10);
    // By now the first start-up has finished, so a repeated one would show up as a second line of
    // each message.
    ads.firebase->Initialize();
    ads.Step(10);
    EXPECT_EQ(log.Count("Firebase Initialized"), 1);
    EXPECT_EQ(log.Count("Fetching data..."), 1);
}

TEST(FirebaseManager, UnavailableServicesLeaveAnalyticsOffForTheProcess) {
    AdLayerOptions options;
    options.networks = "full-screen-fails.json";
    options.dependencies = engine::DependencyStatus::UnavailableMissing;
    engine::LogCapture log;
    AdLayer ads(options);
    // Long enough for the failing network to be asked more than once, which gives analytics events
    // it would have to drop.
    ads.Seconds(3);
    EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing", engine::LogLevel::Error));
    EXPECT_FALSE(FirebaseManager::isInitialized.Value());
    EXPECT_FALSE(log.Contains("Fetching data..."));
    // Load failures happened, and were dropped rather than queued.
    EXPECT_GT(engine::MediationAdNetwork::Current().Interstitial().LoadRequests(), 1);
    // Lines returns an empty list for an absent file too, so this holds whether or not the file
    // was created.
    EXPECT_TRUE(ads.Lines("analytics.jsonl").empty());
    // Goes straight to the controller, past the ad manager's own tests. No ad is loaded, but the
    // request is still recorded as eligible.
    ads.Max().ShowInterstitial("");
    EXPECT_EQ(ads.Events("attribution.jsonl", "af_inters_ad_eligible").size(), 1u) << "attribution is not gated";
    EXPECT_FLOAT_EQ(ads.firebase->GetInterCappingTime(), 15.0f);
}

TEST(FirebaseManager, ImpressionEventsCarryTheirParameters) {
    AdLayerOptions options;
    options.cappingTime = 0;
    // With the interval at zero, pacing between interstitials plays no part in this test.
    AdLayer ads(options);
    for (int i = 0; i < 600 && !(ads.Max().IsRewardAdsReady() && ads.manager->IsOAAReady()); ++i) ads.Step();
    ads.manager->ShowRewardedAd(nullptr, nullptr, "OnShowHint");
    ads.Step(2);
    ads.Overlay().CloseFullScreen();
    // Leaves more than the four seconds for which the pacing tests see a full-screen request hold
    // back an interstitial.
    ads.Seconds(5);
    ads.manager->ShowOAA();
    ads.Step(2);
    ads.Overlay().CloseFullScreen();
    ads.Step(2);

    auto impressions = ads.Events("analytics.jsonl", "ad_impression");
    // Stops the test unless both entries exist, since they are indexed below. They come in show
    // order: rewarded first, then app-open.
    ASSERT_EQ(impressions.size(), 2u);
    // The whole object is compared, so a missing or an additional parameter fails as well as a
    // wrong value.
    EXPECT_EQ(impressions[0]["parameters"],
              (nlohmann::json{{"ad_platform", "AppLovin"}, {"ad_source", "FixtureNetwork"},
                              {"ad_unit_name", "rewarded-main"}, {"ad_format", "REWARDED"}, {"value", 0.01},
                              {"country_code", "DE"}, {"currency", "USD"}}));
    // One million micro-units of the app-open ad are one unit of its currency.
    EXPECT_EQ(impressions[1]["parameters"],
              (nlohmann::json{{"ad_platform", "AdMob"}, {"ad_source", "AdMob"}, {"ad_unit_name", ""},
                              {"ad_format", "AOA"}, {"value", 1.0}, {"country_code", ""}, {"currency", "EUR"}}));
    auto shows = ads.Events("analytics.jsonl", "ads_reward_show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["parameters"], (nlohmann::json{{"placement", "OnShowHint"}}));
    // The time differs from run to run, so only its type can be checked.
    EXPECT_TRUE(shows[0]["time"].is_string());
    for (const char* name : {"af_rewarded_ad_eligible", "af_rewarded_api_called", "af_rewarded_displayed",
                             "af_aoa_ad_displayed"})
        EXPECT_FALSE(ads.Events("attribution.jsonl", name).empty()) << name;
    EXPECT_TRUE(ads.Events("attribution.jsonl", "af_rewarded_ad_completed").empty()) << "closed before its reward";
}

TEST(FirebaseManager, ThePushTokenIsNeverLoggedAndMessagesAreLoggedBySender) {
    engine::LogCapture log;
    AdLayer ads;
    std::string token;
    // Subscribed before the first frame, so the token is caught when it arrives during the steps
    // below. The test needs its text to search for it.
    engine::PushService::Current().TokenReceived.Add(
        std::function<void(engine::PushToken)>([&](engine::PushToken t) { token = t.token; }));
    ads.Step(10);
    ASSERT_TRUE(FirebaseManager::isInitialized.Value());
    engine::PushService::Current().InjectMessage({"studio-news", {{"title", "hello"}}});
    ads.Step(2);
    EXPECT_TRUE(log.Contains("Received a new message from: studio-news"));
    // An empty string is found at position 0 of any text, so the searches below mean something
    // only for a real token.
    ASSERT_FALSE(token.empty());
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    ads.Engine().RunFrames(1);
    std::ifstream logFile(ads.DataFile("analytics.jsonl"));
    // Reads the file as one text, so the token would be found in whatever event or field it
    // appeared.
    std::string all((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_EQ(all.find(token), std::string::npos);
}

TEST(FirebaseManager, CheckValidDayCountsDaysFromTheStoredDayToToday) {
    AdLayer ads;
    std::time_t now = std::time(nullptr);
    auto daysAgo = [&](int days) {
        // Goes back in steps of 86400 seconds and formats the result as local time, the form the
        // manager is given.
        std::time_t t = now - days * 86400;
        std::tm local{};
        localtime_r(&t, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    // With a minimum of 1, two days and one day pass and the same day does not. Text that cannot
    // be read as a date counts as valid, even with a minimum of 5.
    EXPECT_TRUE(ads.firebase->CheckValidDay(daysAgo(2), 1));
    EXPECT_TRUE(ads.firebase->CheckValidDay(daysAgo(1), 1));
    EXPECT_FALSE(ads.firebase->CheckValidDay(daysAgo(0), 1));
    EXPECT_TRUE(ads.firebase->CheckValidDay("not a date", 5));
}

}  // namespace

namespace {

TEST(FirebaseManager, InterstitialShowsAndDisplayFailuresAreSentWithTheirTexts) {
    struct Case {
        const char* networks;
        const char* event;
        nlohmann::json parameters;
        const char* attribution;
    };
    // The cut text is 17 + 1 + 12 + 1 + 6 + 1 + 1 = 39 characters, ending after the first letter
    // of a word. In that row the attribution event is the eligible one, which is written although
    // the ad then fails to display.
    const Case cases[] = {
        {"quick.json", "ad_inter_show", {{"placement", ""}}, "af_inters_displayed"},
        // status + network + the mediated network's message, cut to 39 characters
        {"display-fails.json", "ad_inter_fail", {{"errormsg", "ReachableInternet LocalNetwork Failed t"}},
         "af_inters_ad_eligible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        AdLayerOptions options;
        options.networks = c.networks;
        options.cappingTime = 0;
        AdLayer ads(options);
        // Without a loaded ad the request would be dropped, and neither event would be written.
        for (int i = 0; i < 120 && !ads.Max().IsInterAdsReady(); ++i) ads.Step();
        ads.manager->ShowInterstitial("ending");
        ads.Step(2);
        auto events = ads.Events("analytics.jsonl", c.event);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["parameters"], c.parameters);
        EXPECT_EQ(ads.Events("attribution.jsonl", c.attribution).size(), 1u);
    }
}

}  // namespace
