/*
 * Builds the ad layer with one faulty manager field at a time and checks that the fault is logged
 * as an error while the mediation controller still loads and shows an interstitial. A second test
 * swaps in a controller without MREC support and checks that MREC calls end in an error line and
 * no visible strip.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/services/GX_AdmobController.h"
#include "tests/game/services/AdsHarness.h"

using ads_testing::AdLayer;
using ads_testing::AdLayerOptions;

namespace {

TEST(AdManagerSceneData, FaultyChoicesAreLoggedAndTheMediationControllerStillRuns) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        const char* error;
    };
    const Case cases[] = {
        {"no controller for the choice", {{"_mediation", "Ironsource"}}, "the chosen mediation has no controller"},
        {"no analytics manager", {{"_firebaseManager", nullptr}}, "no analytics manager is set"},
        {"no mediation configuration", {{"_maxConfig", nullptr}}, "no mediation configuration is set"},
        {"no direct configuration", {{"_admobConfig", nullptr}}, "no direct network configuration is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdLayerOptions options;
        options.cappingTime = 0;
        options.managerFields = c.fields;
        // The capture has to exist before the AdLayer: the error is checked before any explicit
        // frame step, so it must come from building the layer.
        engine::LogCapture log;
        AdLayer ads(options);
        EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error));
        ASSERT_NE(dynamic_cast<GX_MaxController*>(ads.manager->_mediationController.get()), nullptr);
        // Waits at most 120 frames, which is 2 seconds at 60 frames per second, and stops at the
        // first frame with an ad ready.
        for (int i = 0; i < 120 && !ads.Max().IsInterAdsReady(); ++i) ads.Step();
        EXPECT_TRUE(ads.Max().IsInterAdsReady());
        ads.manager->ShowInterstitial("");
        EXPECT_TRUE(ads.Overlay().FullScreenVisible());
    }
}

TEST(AdManagerSceneData, AnMrecCallOnAControllerWithoutMrecIsLoggedNotFollowed) {
    AdLayer ads;
    ads.Step(30);
    // The swap happens after 30 frames, so the layer has started with its usual controller. The
    // new one gets no cancellation source; this test requests no load from it.
    ads.manager->_mediationController =
        std::make_unique<GX_AdmobController>(std::make_shared<AdmobConfigData>(), nullptr);
    engine::LogCapture log;
    ads.manager->ShowMrec();
    ads.manager->HideMrec();
    EXPECT_TRUE(log.Contains("ShowMrec needs the MaxSDK mediation controller", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("HideMrec needs the MaxSDK mediation controller", engine::LogLevel::Error));
    EXPECT_FALSE(ads.Overlay().StripVisible(engine::AdStripKind::Mrec));
}

}  // namespace
