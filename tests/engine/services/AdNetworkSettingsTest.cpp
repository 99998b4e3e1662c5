/*
 * Checks how ad network settings are built from JSON and picked up from disk. FromJson turns a
 * parsed document into nested sections and throws a std::runtime_error naming the offending field.
 * Load takes the file named by an environment variable, and on failure logs an error and hands
 * back usable settings. Fails answers from a configured count whether a given attempt should fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/services/AdNetworkSettings.h"

namespace {

TEST(AdNetworkSettings, ReadsEveryFieldItKnows) {
    auto s = engine::AdNetworkSettings::FromJson(nlohmann::json::parse(R"({
      "mediation": {"initDelay": 0.2, "countryCode": "FR", "networkName": "N",
                    "interstitial": {"loadDelay": 3, "failLoads": 2, "displayFails": -1, "revenue": 0.5},
                    "rewarded": {"rewardSeconds": 7}},
      "direct": {"sourceName": "S", "native": {"revenueMicros": 42, "currency": "EUR"}},
      "presentation": {"inventory": "config/other.json"}})"));
    // The document leaves out many fields, so a partial one has to be accepted. networkName,
    // sourceName and the interstitial's revenue are there as known names, without a check on their
    // values.
    EXPECT_DOUBLE_EQ(s.mediation.initDelay, 0.2);
    EXPECT_EQ(s.mediation.countryCode, "FR");
    EXPECT_DOUBLE_EQ(s.mediation.interstitial.loadDelay, 3);
    EXPECT_EQ(s.mediation.interstitial.failLoads, 2);
    EXPECT_EQ(s.mediation.interstitial.displayFails, -1);
    EXPECT_DOUBLE_EQ(s.mediation.rewarded.rewardSeconds, 7);
    EXPECT_EQ(s.direct.native.revenueMicros, 42);
    EXPECT_EQ(s.direct.native.currency, "EUR");
    EXPECT_EQ(s.presentation.inventory, "config/other.json");
}

TEST(AdNetworkSettings, RefusesMalformedDocumentsNamingTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Each entry breaks one rule: a misspelt name, a wrong type, a fraction or a number out of
    // range. For failLoads -1 is legal and means every attempt fails, so -2 is the first negative
    // value to refuse.
    const Case cases[] = {
        {R"([])", "must be an object"},
        {R"({"mediaton": {}})", "unknown field \"mediaton\""},
        {R"({"mediation": {"interstitial": {"loadDelay": -1}}})", "mediation.interstitial.loadDelay"},
        {R"({"mediation": {"interstitial": {"failLoads": 1.5}}})", "mediation.interstitial.failLoads"},
        {R"({"mediation": {"interstitial": {"failLoads": -2}}})", "mediation.interstitial.failLoads"},
        {R"({"direct": {"native": {"revenueMicros": -3}}})", "direct.native.revenueMicros"},
        // 2^64-1 would be -1 ("always fails") if read as a signed number
        {R"({"mediation": {"interstitial": {"failLoads": 18446744073709551615}}})", "mediation.interstitial.failLoads"},
        {R"({"direct": {"native": {"revenueMicros": 18446744073709551615}}})", "direct.native.revenueMicros"},
        {R"({"mediation": {"interstitial": {"failLoads": 1e300}}})", "mediation.interstitial.failLoads"},
        {R"({"direct": {"appOpen": {"loadDleay": 1}}})", "unknown field \"loadDleay\""},
        {R"({"mediation": {"countryCode": 7}})", "mediation.countryCode"},
    };
    for (const Case& c : cases) {
        try {
            engine::AdNetworkSettings::FromJson(nlohmann::json::parse(c.document));
            ADD_FAILURE() << "accepted " << c.document;
        } catch (const std::runtime_error& e) {
            // The text is searched for a part, so the wording around the field's path may change.
            // An exception of the JSON library's own is no std::runtime_error and would escape
            // this handler, failing the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AdNetworkSettings, CountsFailingAttempts) {
    struct Case {
        int configured, attempt;
        bool fails;
    };
    // Attempts count from 0: with 2 configured, attempts 0 and 1 fail and attempt 2 succeeds. A
    // negative count has no end, so attempt 1000 still fails.
    for (const Case c : {Case{0, 0, false}, Case{2, 1, true}, Case{2, 2, false}, Case{-1, 1000, true}})
        EXPECT_EQ(engine::AdNetworkSettings::Fails(c.configured, c.attempt), c.fails) << c.configured << " " << c.attempt;
}

TEST(AdNetworkSettings, AnUnreadableFileNamedByTheEnvironmentFallsBackWithAnError) {
    engine::Engine e;
    setenv(engine::AdNetworkSettings::kEnvironmentVariable, "/nonexistent/ad-networks.json", 1);
    engine::LogCapture log;
    auto s = engine::AdNetworkSettings::Load();
    // Unset before the checks, so that the second Load below and later tests in this process don't
    // see the variable.
    unsetenv(engine::AdNetworkSettings::kEnvironmentVariable);
    EXPECT_TRUE(log.Contains("/nonexistent/ad-networks.json: cannot be read", engine::LogLevel::Error));
    EXPECT_EQ(s.mediation.interstitial.failLoads, 0);
    // The assets' own file is valid.
    engine::LogCapture clean;
    engine::AdNetworkSettings::Load();
    EXPECT_FALSE(clean.Contains("Ad network settings", engine::LogLevel::Error));
}

}  // namespace
