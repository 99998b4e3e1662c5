/*
 * Drives the client's online start against a scripted server and checks the popups, log lines and
 * requests that come of it. A test of the start sets the replies for two paths, the connection
 * probe and the ads request, then starts an OnlineWorld, and adds the manager last because the
 * start runs from there. Frames are stepped until the OnAdLoaded callback or the
 * "NotificationManager: Start" line shows how far the start has come. Tests that loop over cases
 * build a fresh world for each case and leave the fixture's own world unstarted.
 */
#include "game/services/VantrixClient.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/Keyboard.h"
#include "tests/game/online/OnlineTestSupport.h"

using online_test::OnlineWorld;
using Vantrix::PopupType;
using Vantrix::VantrixClient;

namespace {

// Settings under which a failed probe opens the connection popup; without them an offline start
// opens nothing. The path is joined from adjacent literals, so TEST_FIXTURES has to be a string
// literal.
constexpr const char* kRequired = TEST_FIXTURES "/nrbf/vantgameconfig_required.bin";

class StudioClient : public ::testing::Test {
protected:
    // Runs the framework start until the reminder step has run.
    void StartFramework() {
        VantrixClient::OnAdLoaded().Add([this] { ++adLoaded; });
        world.AddManager();
        ASSERT_TRUE(world.RunUntil([&] { return log.Contains("NotificationManager: Start"); }));
    }
    // Steps until the callback has run, then one frame more for whatever the reply sets off. A
    // failed ASSERT leaves only this helper, so the calling test carries on after it.
    void WaitForTheReply() {
        ASSERT_TRUE(world.RunUntil([&] { return adLoaded > 0; }));
        world.Engine().RunFrame();
    }

    OnlineWorld world;
    engine::LogCapture log;
    int adLoaded = 0;
};

// The reply names build 7 while 9 and then 5 is installed, so the popup depends on the two numbers
// differing, not on which is larger.
TEST_F(StudioClient, AnotherBuildOpensTheUpdatePopupAfterPostingTheIdentity) {
    for (int installed : {9, 5}) {  // a lower version code opens it as well as a higher one
        SCOPED_TRACE(installed);
        OnlineWorld w("online-update");
        w.Server().Answer("/generate_204", 204, "");
        w.Server().Answer("/api/game-ads", 200,
                          R"({"code": 200, "data": {"ad_type": "admob", "ad_game_id": "g", "ad_fullscreen_id": "f",
                              "ad_reward_id": "r", "version_code": 7}})");
        w.Start();
        engine::LogCapture l;
        int loaded = 0;
        // Set before the manager is added, so that the reply's 7 is compared with this number and
        // not with the application's own version code.
        VantrixClient::set_versionCode(installed);
        VantrixClient::OnAdLoaded().Add([&] { ++loaded; });
        w.AddManager();
        ASSERT_TRUE(w.RunUntil([&] { return loaded > 0; }));
        w.Engine().RunFrame();
        // Comparing the whole list also rules out a second popup and one of another type.
        EXPECT_EQ(w.PopupTypes(), std::vector<PopupType>{PopupType::UPDATE});
        EXPECT_EQ(loaded, 1);
        // Parsed before comparing, so spacing and key order in the posted text do not matter, but
        // a missing or an extra key fails.
        const auto body = nlohmann::json::parse(w.Server().LastBody());
        EXPECT_EQ(body, (nlohmann::json{{"package_name", engine::Application::Identifier()}, {"platform_name", "Android"}}));
        EXPECT_EQ(w.Server().LastContentType(), "application/json");
        // Unlike the check on the posted body, this one pins the layout of the logged text: four
        // spaces of indent, with the package name first.
        EXPECT_TRUE(l.Contains("Body: {\n    \"package_name\": \"" + engine::Application::Identifier()));
        EXPECT_TRUE(l.Contains("\"version_code\": 7"));
        EXPECT_TRUE(l.Contains("NotificationManager: Start"));
    }
}

// No version code is set here, so the application's own one counts as installed. The reply with
// code 201 carries a 7 that would open the update popup under code 200. The callback is still
// expected once for each reply, as the rest of the start waits on it no matter what the reply
// holds.
TEST_F(StudioClient, RepliesThatNameNoOtherBuildOpenNothing) {
    const char* replies[] = {
        R"({"code": 200, "data": {"version_code": 0}})",
        R"({"code": 200, "data": {"version_code": 1}})",  // the installed build
        R"({"code": 201, "data": {"version_code": 7}})",
        R"({"code": 200})",
        R"({"code": 200, "data": null})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        OnlineWorld w("online-nothing");
        w.Server().Answer("/generate_204", 204, "");
        w.Server().Answer("/api/game-ads", 200, reply);
        w.Start();
        int loaded = 0;
        VantrixClient::OnAdLoaded().Add([&] { ++loaded; });
        w.AddManager();
        ASSERT_TRUE(w.RunUntil([&] { return loaded > 0; }));
        // Two frames, so that a popup opened one frame after the callback would still be caught.
        w.Engine().RunFrames(2);
        EXPECT_TRUE(w.PopupTypes().empty());
        EXPECT_EQ(loaded, 1);
    }
}

// Build 9 is installed and most bodies carry a 7, so a reply accepted by mistake would show itself
// as an update popup. A failure must still raise the callback exactly once.
TEST_F(StudioClient, FailuresAreLoggedRaiseTheNoticeAndOpenNothing) {
    // A case with hang set leaves its request unanswered and uses neither status nor body. The
    // last field is a piece of text that the log must contain.
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool hang;
        const char* logged;
    };
    // Each body breaks one rule and is otherwise well formed where it can be. The deep one has 70
    // lists inside two objects, 72 levels against a limit of 64; the oversized one passes 4096
    // with its 5000 letters alone.
    const Case cases[] = {
        {"error status", 500, R"({"code": 200, "data": {"version_code": 7}})", false, "HTTP/500"},
        {"code as text", 200, R"({"code": "200", "data": {"version_code": 7}})", false, "\"code\" must be an integer"},
        {"version as text", 200, R"({"code": 200, "data": {"version_code": "7"}})", false, "\"version_code\" must be an integer"},
        {"id as number", 200, R"({"code": 200, "data": {"ad_type": 3, "version_code": 7}})", false, "\"ad_type\" must be a string"},
        {"data as list", 200, R"({"code": 200, "data": [7]})", false, "\"data\" must be an object"},
        // 2^64-1 would be -1 if read as a signed number, another build than the installed one
        {"version beyond int", 200, R"({"code": 200, "data": {"version_code": 18446744073709551615}})", false,
         "\"version_code\" is out of range"},
        {"version as 1e300", 200, R"({"code": 200, "data": {"version_code": 1e300}})", false,
         "\"version_code\" must be an integer"},
        {"nested too deep", 200, R"({"code": 200, "data": {"version_code": 7, "ad_type": )" + std::string(70, '[') +
                                     std::string(70, ']') + "}}",
         false, "nested deeper than 64 levels"},
        {"not json", 200, "<html>maintenance</html>", false, "not JSON"},
        {"a list", 200, "[200]", false, "not a JSON object"},
        {"oversized", 200, R"({"code": 200, "data": {"version_code": 7, "ad_type": ")" + std::string(5000, 'x') + "\"}}",
         false, "larger than 4096"},
        {"never answers", 200, "", true, "Timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineWorld w("online-failure");
        w.Server().Answer("/generate_204", 204, "");
        if (c.hang)
            w.Server().Hang("/api/game-ads");
        else
            w.Server().Answer("/api/game-ads", c.status, c.body);
        online_test::Settings settings;
        // Keeps the case that never answers short, since its callback comes only after this time
        // has run out.
        settings.requestTimeoutMs = 200;
        w.Start(settings);
        engine::LogCapture l;
        int loaded = 0;
        VantrixClient::set_versionCode(9);
        VantrixClient::OnAdLoaded().Add([&] { ++loaded; });
        w.AddManager();
        ASSERT_TRUE(w.RunUntil([&] { return loaded > 0; }));
        w.Engine().RunFrames(2);
        EXPECT_TRUE(w.PopupTypes().empty());
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(l.Contains(c.logged)) << c.logged;
        // The successful exchange logs the posted identity behind this prefix; a failed one must
        // not, even though its request was sent.
        EXPECT_FALSE(l.Contains("Body: "));
    }
}

// The probe's 503 counts as offline. The ads path is given a good reply that names another build,
// so a request sent in spite of the probe would show up in the hit count.
TEST_F(StudioClient, OfflineAtTheStartSkipsTheRequestAndOpensThePopupOnlyWhenRequired) {
    for (bool required : {true, false}) {
        SCOPED_TRACE(required);
        OnlineWorld w("online-offline");
        w.Server().Answer("/generate_204", 503, "");
        w.Server().Answer("/api/game-ads", 200, R"({"code": 200, "data": {"version_code": 7}})");
        w.Start();
        if (required) w.UseSettingsFile(kRequired);
        engine::LogCapture l;
        w.AddManager();
        // Waits for the log line instead of the callback, because no request is made whose reply
        // could be awaited.
        ASSERT_TRUE(w.RunUntil([&] { return l.Contains("NotificationManager: Start"); }));
        w.Engine().RunFrame();
        EXPECT_EQ(w.PopupTypes(), required ? std::vector<PopupType>{PopupType::CONNECTION_REQUIRED}
                                           : std::vector<PopupType>{});
        EXPECT_EQ(w.Server().Hits(), 1);  // the probe alone
        EXPECT_FALSE(VantrixClient::CurrentRequest().has_value());
        EXPECT_EQ(engine::NotificationCenter::Current().Planned().size(), 1u);  // the reminder still
    }
}

TEST_F(StudioClient, AProbeThatHangsNeverHoldsTheFrames) {
    world.Server().Hang("/generate_204");
    online_test::Settings settings;
    // Has to outlast the five frames below: if the probe ended sooner, the checks that nothing has
    // happened yet would fail.
    settings.probeTimeoutMs = 300;
    world.Start(settings);
    world.UseSettingsFile(kRequired);
    world.AddManager();
    world.Engine().RunFrames(5);  // returns at once: the probe is on a worker
    EXPECT_TRUE(world.PopupTypes().empty());
    EXPECT_FALSE(log.Contains("NotificationManager: Start"));
    // The timeout ends the probe as an offline result, which lets the start go on to the reminder
    // and open the required popup.
    ASSERT_TRUE(world.RunUntil([&] { return log.Contains("NotificationManager: Start"); }));
    world.Engine().RunFrame();
    EXPECT_EQ(world.PopupTypes(), std::vector<PopupType>{PopupType::CONNECTION_REQUIRED});
}

TEST_F(StudioClient, OneProcessStartsTheServicesOnce) {
    world.Server().Answer("/generate_204", 204, "");
    world.Server().Answer("/api/game-ads", 200, R"({"code": 200})");
    world.Start();
    VantrixClient::OnAdLoaded().Add([this] { ++adLoaded; });
    world.AddManager();
    world.AddManager();  // a duplicate, as when a scene holding one is loaded again
    WaitForTheReply();
    // Gives a second start, had the duplicate manager begun one, thirty frames in which to show up
    // in the counts.
    world.Engine().RunFrames(30);
    EXPECT_EQ(adLoaded, 1);
    EXPECT_EQ(log.Count("NotificationManager: Start"), 1);
}

// The settings are static, so the first two checks need them to be unset once the world has
// started. A version code of 0 means unset and cannot stand for a real build.
TEST_F(StudioClient, PlatformAndVersionCodeFallBackWhenUnset) {
    world.Start();
    EXPECT_EQ(VantrixClient::platform(), "Android");
    EXPECT_EQ(VantrixClient::versionCode(), engine::Application::VersionCode());
    VantrixClient::set_platform("Web");
    VantrixClient::set_versionCode(12);
    EXPECT_EQ(VantrixClient::platform(), "Web");
    EXPECT_EQ(VantrixClient::versionCode(), 12);
    VantrixClient::set_platform("");
    VantrixClient::set_versionCode(0);
    EXPECT_EQ(VantrixClient::platform(), "Android");
    EXPECT_EQ(VantrixClient::versionCode(), engine::Application::VersionCode());
}

TEST_F(StudioClient, TestKeysOpenTheRatingAndUpdatePopupsOnlyInTestMode) {
    world.Server().Answer("/generate_204", 204, "");
    // Names no build, so an update popup in this test can come only from the keys.
    world.Server().Answer("/api/game-ads", 200, R"({"code": 200})");
    world.Start();
    auto& keyboard = engine::Keyboard::Current();
    auto& manager = world.AddManager(false);
    keyboard.Press(engine::Key::A);
    keyboard.Press(engine::Key::S);
    world.Engine().RunFrame();
    // The keys are let go for a whole frame, so the presses in test mode start from keys that are
    // up.
    keyboard.ReleaseAll();
    world.Engine().RunFrame();
    EXPECT_TRUE(world.PopupTypes().empty());
    manager.m_TestMode = true;
    keyboard.Press(engine::Key::A);
    keyboard.Press(engine::Key::S);
    world.Engine().RunFrame();
    // Both keys go down in the same frame, so this fixes the order of the two popups but does not
    // tell which key opens which.
    EXPECT_EQ(world.PopupTypes(), (std::vector<PopupType>{PopupType::RATE, PopupType::UPDATE}));
}

}  // namespace
