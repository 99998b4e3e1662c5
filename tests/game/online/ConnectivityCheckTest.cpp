/*
 * Checks how the game decides whether it is online: which address is probed, which settings files
 * are accepted, and when the connection popup opens. A probe address is picked from the settings
 * by the interface culture, and an answer with an error status counts as offline. The popup tests
 * run against a local test server, and since answers arrive in later frames they wait for the
 * request to finish and then run one more frame before looking at the popups.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "game/services/CheckInternet.h"
#include "game/services/ConnectionHandler.h"
#include "tests/game/online/OnlineTestSupport.h"

using online_test::OnlineWorld;
using Vantrix::ConnectionHandler;
using Vantrix::PopupType;
using Vantrix::VantrixOnlineConfig;

namespace {

TEST(ProbeAddress, TheInterfaceCultureChoosesTheAddress) {
    VantrixOnlineConfig config;
    config.probeUrls = {{"default", "http://check/generate_204"}, {"fa", "http://video/"}, {"zh", "http://search/"}};
    struct Case {
        const char* culture;
        const char* url;
    };
    // The part before the hyphen is matched as a whole language code: zh-TW finds zh, while a bare
    // f does not match fa. Whatever finds no entry takes the default address.
    const Case cases[] = {{"fa-IR", "http://video/"},  {"fa", "http://video/"},
                          {"zh-CN", "http://search/"}, {"zh-TW", "http://search/"},
                          {"en-US", "http://check/generate_204"}, {"de-DE", "http://check/generate_204"},
                          {"f", "http://check/generate_204"},     {"", "http://check/generate_204"}};
    for (const auto& c : cases) EXPECT_EQ(config.ProbeUrlFor(c.culture), c.url) << c.culture;
}

TEST(ProbeAddress, TheShippedSettingsProbeGenerate204ByDefaultWithinFiveSeconds) {
    engine::Engine engine;
    online_test::ScopedEnv shipped(VantrixOnlineConfig::ENVIRONMENT_VARIABLE, "");
    auto config = VantrixOnlineConfig::Load();
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->probeTimeoutMs, 5000);
    const std::string url = config->ProbeUrlFor("en-US");
    EXPECT_EQ(url.substr(0, 7), "http://");
    // 13 is the length of "/generate_204", so this compares the end of the address; the 4 used for
    // "/api" below works the same way.
    EXPECT_EQ(url.substr(url.size() - 13), "/generate_204");
    EXPECT_EQ(config->baseUrl.substr(0, 8), "https://");
    EXPECT_EQ(config->baseUrl.substr(config->baseUrl.size() - 4), "/api");
    EXPECT_NE(config->ProbeUrlFor("fa-IR"), url);
    EXPECT_NE(config->ProbeUrlFor("zh-CN"), url);
    EXPECT_EQ(config->reminderHour, 10);
    EXPECT_EQ(config->reminderMinute, 30);
}

TEST(ProbeAddress, FaultySettingsAreRefusedWithTheirReason) {
    game_testing::DataFolder data("online-settings");
    // A document that loads as it stands. Each case replaces a single field in it, so a refusal
    // can only come from that field.
    const nlohmann::json good = nlohmann::json::parse(R"({"baseUrl": "https://h/api", "requestTimeoutMs": 1,
        "maxReplyBytes": 1, "probeTimeoutMs": 1, "probeUrls": {"default": "http://h/generate_204"},
        "reminderTime": "10:30"})");
    struct Case {
        const char* key;
        nlohmann::json value;
        const char* reason;
    };
    // The numbers sit on both sides of the limits. Time-outs must fit a signed 32-bit integer, so
    // 3000000000 is over 2147483647. 18446744073709551615 does not even fit a signed 64-bit one,
    // and 1e300 and 2.5 are floating-point values where a whole number is required.
    const Case cases[] = {{"probeUrls", {{"fa", "http://v/"}}, "needs a \"default\""},
                          {"probeUrls", {{"default", "file:///etc/hosts"}}, "http or https"},
                          {"baseUrl", "ftp://h/api", "http or https"},
                          {"probeTimeoutMs", 0, "field 'probeTimeoutMs': must be a whole number from 1 to 2147483647"},
                          // out of what the time-outs are handed on as: wrapped, every probe would be skipped
                          {"probeTimeoutMs", 3000000000, "field 'probeTimeoutMs': must be a whole number from 1 to 2147483647"},
                          {"probeTimeoutMs", 18446744073709551615ull, "field 'probeTimeoutMs'"},
                          {"requestTimeoutMs", 1e300, "field 'requestTimeoutMs': must be a whole number from 1 to 2147483647"},
                          {"requestTimeoutMs", 2.5, "field 'requestTimeoutMs'"},
                          {"maxReplyBytes", 1e300, "field 'maxReplyBytes': must be a whole number from 1 to 9223372036854775807"},
                          {"maxReplyBytes", -1, "field 'maxReplyBytes'"},
                          {"reminderTime", "25:00", "HH:MM"},
                          {"reminderTime", "10:30pm", "HH:MM"},
                          {"maxReplyBytes", "big", "field 'maxReplyBytes': must be a whole number"}};
    engine::Engine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        nlohmann::json bad = good;
        bad[c.key] = c.value;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before Load reads it.
        std::ofstream(data.File("bad.json")) << bad.dump();
        online_test::ScopedEnv env(VantrixOnlineConfig::ENVIRONMENT_VARIABLE, data.File("bad.json"));
        engine::LogCapture log;
        EXPECT_FALSE(VantrixOnlineConfig::Load().has_value());
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::Error)) << c.reason;
    }
    // The unchanged document must load, which shows that the refusals above come from the replaced
    // fields and not from the base text.
    std::ofstream(data.File("good.json")) << good.dump();
    online_test::ScopedEnv env(VantrixOnlineConfig::ENVIRONMENT_VARIABLE, data.File("good.json"));
    EXPECT_TRUE(VantrixOnlineConfig::Load().has_value());
    // Declared after env, so it is destroyed first and the two overrides unwind in reverse order.
    online_test::ScopedEnv missing(VantrixOnlineConfig::ENVIRONMENT_VARIABLE, data.File("none.json"));
    EXPECT_FALSE(VantrixOnlineConfig::Load().has_value());
    EXPECT_FALSE(ConnectionHandler::CheckForInternetConnection(5000));  // no address: offline
}

TEST(ConnectionHandler, TheBlockingProbeAnswersFromTheCultureAddressOrTheGivenOne) {
    OnlineWorld world;
    world.Server().Answer("/generate_204", 204, "");
    world.Server().Answer("/fa-home", 500, "");
    world.Server().Answer("/other", 200, "");
    world.Start();
    {
        online_test::ScopedEnv english("LC_ALL", "en_US.UTF-8");
        EXPECT_TRUE(ConnectionHandler::CheckForInternetConnection(2000));
    }
    {
        online_test::ScopedEnv persian("LC_ALL", "fa_IR.UTF-8");
        EXPECT_FALSE(ConnectionHandler::CheckForInternetConnection(2000));  // an error status is offline
        // An address passed in takes the place of the culture's: the same culture that just failed
        // on a 500 now gets a 200 from the other path.
        EXPECT_TRUE(ConnectionHandler::CheckForInternetConnection(2000, world.Server().Url("/other")));
    }
}

class ScreenCheck : public ::testing::Test {
protected:
    // The override is static and would otherwise carry over into whichever test runs next.
    void TearDown() override { engine::Application::SetReachabilityOverride(-1); }
    OnlineWorld world;
};

TEST_F(ScreenCheck, NoReachableNetworkOpensThePopupAtOnceWithoutProbing) {
    world.Server().Answer("/generate_204", 204, "");
    world.Start();
    engine::Application::SetReachabilityOverride(0);
    CheckInternet::SimpleHandler();
    EXPECT_EQ(world.PopupTypes(), std::vector<PopupType>{PopupType::CONNECTION_REQUIRED});
    // The popup is already open by now. These frames give a probe that was wrongly started the
    // chance to reach the server before the hits are counted.
    world.Engine().RunFrames(3);
    EXPECT_EQ(world.Server().Hits(), 0);
}

TEST_F(ScreenCheck, TheProbeDecidesWhenTheNetworkIsReachable) {
    struct Case {
        int status;
        bool popup;
    };
    // The two success statuses keep the screen quiet and the two error statuses open the popup.
    // Each case gets a world of its own, so hits and popups start from zero.
    for (const auto& c : {Case{204, false}, Case{200, false}, Case{404, true}, Case{500, true}}) {
        SCOPED_TRACE(c.status);
        OnlineWorld w("online-screen");
        w.Server().Answer("/generate_204", c.status, "");
        w.Start();
        engine::Application::SetReachabilityOverride(1);
        CheckInternet::SimpleHandler();
        EXPECT_TRUE(w.PopupTypes().empty());  // never inside the call
        // A hit alone only shows that the server was reached. The request must also have left the
        // client, and the frame after that lets its answer act on the screen.
        ASSERT_TRUE(w.RunUntil([&] { return w.Server().Hits() == 1 && engine::HttpClient::Current().InFlight() == 0; }));
        w.Engine().RunFrame();
        EXPECT_EQ(w.PopupTypes().size(), c.popup ? 1u : 0u);
    }
}

TEST_F(ScreenCheck, AnAnswerForAScreenAlreadyLeftIsDropped) {
    // The server never answers, so the probe can end only through its 200 ms time-out. That leaves
    // room to change the scene while the request is under way.
    world.Server().Hang("/generate_204");
    online_test::Settings settings;
    settings.probeTimeoutMs = 200;
    world.Start(settings);
    engine::Application::SetReachabilityOverride(1);
    CheckInternet::SimpleHandler();
    // The failed probe would open the popup on the screen that asked for it. With another scene in
    // place, the outcome has to be thrown away.
    world.Engine().Scenes().SwitchTo(std::make_unique<engine::Scene>("MainScene"));
    ASSERT_TRUE(world.RunUntil([&] { return engine::HttpClient::Current().InFlight() == 0; }));
    world.Engine().RunFrame();
    EXPECT_TRUE(world.PopupTypes().empty());
}

TEST_F(ScreenCheck, TheSettingsDrivenCheckOpensThePopupOnlyWhenAConnectionIsRequired) {
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        OnlineWorld w("online-handler");
        // Both runs get the same failing answer, so the settings file is the only thing that can
        // make the popup appear.
        w.Server().Answer("/generate_204", 500, "");
        w.Start();
        if (required) w.UseSettingsFile(TEST_FIXTURES "/nrbf/vantgameconfig_required.bin");
        CheckInternet::Handler();
        ASSERT_TRUE(w.RunUntil([&] { return w.Server().Hits() == 1 && engine::HttpClient::Current().InFlight() == 0; }));
        w.Engine().RunFrame();
        EXPECT_EQ(w.PopupTypes().size(), required ? 1u : 0u);
    }
}

}  // namespace
