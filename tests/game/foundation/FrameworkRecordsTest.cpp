/*
 * Checks how the framework's player record, its game settings and its online settings are written,
 * read back and refused, and how delayed calls run on the framework manager. The record tests
 * share a fixture whose engine keeps its data in a folder of its own, so they can start without a
 * saved file. The outcomes of loading a player record differ: a missing file gives default values
 * with a warning, while a damaged one or one of another class gives null. The online settings
 * tests write altered copies of the shipped JSON and load those by path.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/flow/StorageConfig.h"
#include "game/foundation/FrameworkSettings.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/GameUtils.h"
#include "game/foundation/Test.h"
#include "game/services/VantrixManager.h"
#include "game/services/VantrixOnlineConfig.h"
#include "tests/game/support/GameHarness.h"

using Vantrix::GameUtils;
using Vantrix::PlayerData;

namespace {

// Reads in binary mode so that line endings are not translated and files compare byte for byte. A
// file that cannot be opened gives an empty string, so callers comparing two results must rule out
// empty ones.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The shipped online settings with one key replaced.
std::string SettingsWith(const game_testing::DataFolder& folder, const std::string& key, const std::string& value) {
    std::ifstream in(TEST_FIXTURES "/../../assets/config/online.json");
    nlohmann::json j = nlohmann::json::parse(in);
    j[key] = value;
    const std::string path = folder.File("online-settings.json");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << j.dump(2);
    return path;
}

class FrameworkRecords : public ::testing::Test {
protected:
    game_testing::DataFolder data{"framework-records"};
    // The order of these members matters: the initializer reads `data`, so the folder must be
    // declared first. Destruction runs in reverse, so the engine is gone before the folder is.
    engine::Engine engine{[this] {
        engine::EngineConfig config;
        config.dataDir = data.Path().string();
        return config;
    }()};
};

TEST_F(FrameworkRecords, PlayerDataRoundTripsWithItsIdAndSharedArrays) {
    PlayerData record;
    record._playerId = "p-7";
    record._currentSkinId = 44;
    record._currentCoin = -3;
    // The last letter takes two bytes in UTF-8, so the text has more bytes than characters and a
    // length counted in characters would cut it short.
    record.userName = "Ana \xC3\xB1";
    record.isGuest = false;
    record._musicVolumeSettings = 0.25f;
    record._isRated = true;
    // The largest 32-bit signed value, which would not survive a narrower field or a trip through
    // a float.
    record._highDiamondEarned = 2147483647;
    record._purchasedWalkingAnims = std::make_shared<std::vector<int>>(std::vector<int>{1, 5, 9});
    record._purchasedRunningAnims = record._purchasedWalkingAnims;  // one array, two fields
    record._purchasedCharacterSkin = nullptr;
    GameUtils::SavePlayerData(record);

    // Capture starts after the save, so the message found below belongs to the load.
    engine::LogCapture log;
    const auto loaded = GameUtils::LoadPlayerData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(log.Contains("Saved file found in " + *GameUtils::PlayerDataPath()));
    EXPECT_EQ(loaded->_playerId, "p-7");
    EXPECT_EQ(loaded->_currentSkinId, 44);
    EXPECT_EQ(loaded->_currentCoin, -3);
    EXPECT_EQ(loaded->userName, "Ana \xC3\xB1");
    EXPECT_FALSE(loaded->isGuest);
    EXPECT_FLOAT_EQ(loaded->_musicVolumeSettings, 0.25f);
    EXPECT_TRUE(loaded->_isRated);
    EXPECT_EQ(loaded->_highDiamondEarned, 2147483647);
    ASSERT_NE(loaded->_purchasedWalkingAnims, nullptr);
    EXPECT_EQ(*loaded->_purchasedWalkingAnims, (std::vector<int>{1, 5, 9}));
    // This compares the pointers, not the numbers. Two separate arrays that both held 1, 5, 9
    // would fail, because the record must come back with one array shared by two fields.
    EXPECT_EQ(loaded->_purchasedRunningAnims, loaded->_purchasedWalkingAnims);
    // A null array stays null and does not turn into an empty one.
    EXPECT_EQ(loaded->_purchasedCharacterSkin, nullptr);
}

TEST_F(FrameworkRecords, ThePlayerDataFileIsNeverTheGamesPlayerFile) {
    const auto path = GameUtils::PlayerDataPath();
    ASSERT_TRUE(path.has_value());
    EXPECT_NE(*path, Lumeno::GameUtility::PlayerFilePath());
    EXPECT_EQ(*path, engine::Application::PersistentDataPath() + "/vantrix-player.vantrix");

    Lumeno::GameUtility::SavePlayerData(UserData{});
    // The bytes are taken before the framework saves its own record and compared afterwards, with
    // the empty check in between so that two failed reads cannot count as equal.
    const std::string gameFile = ReadBytes(Lumeno::GameUtility::PlayerFilePath());
    ASSERT_FALSE(gameFile.empty());
    GameUtils::SavePlayerData(PlayerData{});
    EXPECT_EQ(ReadBytes(Lumeno::GameUtility::PlayerFilePath()), gameFile);
    EXPECT_TRUE(Lumeno::GameUtility::LoadPlayerData().has_value());  // the game's record is still there
}

TEST_F(FrameworkRecords, AMissingFileGivesTheDefaultsWithTheWarning) {
    engine::LogCapture log;
    const auto loaded = GameUtils::LoadPlayerData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->_playerId, "guest-01");
    EXPECT_EQ(loaded->_currentSkinId, 1207);
    // The default record already owns the skin it wears: 1207 is both the current skin and the
    // only purchased one.
    EXPECT_EQ(*loaded->_purchasedCharacterSkin, std::vector<int>{1207});
    EXPECT_TRUE(log.Contains("Saved file not found in " + *GameUtils::PlayerDataPath() + " Generate Zero Data",
                             engine::LogLevel::Warning));
}

TEST_F(FrameworkRecords, AFileOfAnotherClassOrDamagedGivesNothing) {
    const std::string path = *GameUtils::PlayerDataPath();
    // The copy needs the target to be absent, since copy_file without options refuses to
    // overwrite; the fixture's own folder provides that.
    std::filesystem::copy_file(TEST_FIXTURES "/nrbf/vantgameconfig_default.bin", path);
    EXPECT_EQ(GameUtils::LoadPlayerData(), nullptr);

    // Cutting the same file to 20 bytes leaves its beginning in place but breaks off in the
    // middle, so the reader fails part way. That must end in a logged error and a null result, not
    // in an exception.
    std::filesystem::resize_file(path, 20);
    engine::LogCapture log;
    std::shared_ptr<PlayerData> loaded;
    EXPECT_NO_THROW(loaded = GameUtils::LoadPlayerData());
    EXPECT_EQ(loaded, nullptr);
    EXPECT_TRUE(log.Contains("cannot be read", engine::LogLevel::Error));
}

TEST_F(FrameworkRecords, SavedSettingsAreWhatTheSettingsLoaderReads) {
    Vantrix::VantGameConfig config;
    config.notificationTitle = "Hi";
    // An absent description has to come back as absent, not as empty text.
    config.notificationDesc = std::nullopt;
    config.isInternetConnectionRequired = true;
    GameUtils::SaveSDKSettings(config);
    const auto loaded = GameUtils::LoadSDKSettings();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->notificationTitle, "Hi");
    EXPECT_EQ(loaded->notificationDesc, std::nullopt);
    EXPECT_TRUE(loaded->isInternetConnectionRequired);

    config.notificationDesc = "Back soon";
    GameUtils::SaveSDKSettings(config);  // replaces the file with what the .NET runtime writes
    EXPECT_EQ(ReadBytes(engine::Application::PersistentDataPath() + Vantrix::StorageConfig::VANT_SETTINGS),
              ReadBytes(TEST_FIXTURES "/nrbf/vantgameconfig_required.bin"));
}

// One replacement that makes otherwise valid settings unacceptable. The pointers refer to string
// literals, which last for the whole run.
struct BadSetting {
    const char* key;
    const char* value;
};

class FaultyFrameworkSettings : public ::testing::TestWithParam<BadSetting> {};

TEST_P(FaultyFrameworkSettings, AreRefusedWithAnErrorNamingTheKey) {
    game_testing::DataFolder data("framework-settings");
    engine::Engine engine;
    const std::string path = SettingsWith(data, GetParam().key, GetParam().value);
    engine::LogCapture log;
    EXPECT_FALSE(Vantrix::FrameworkSettings::LoadFrom(path).has_value());
    // The key has to appear in the error text, so a refusal for some unrelated reason does not
    // pass.
    EXPECT_TRUE(log.Contains(GetParam().key, engine::LogLevel::Error));
}

TEST(FrameworkSettings, TheShippedOnesAreSoundAndAKeyMissingIsRefused) {
    game_testing::DataFolder data("framework-settings-shipped");
    engine::Engine engine;
    const auto shipped = Vantrix::FrameworkSettings::Load();
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->frameworkPlayerFile, "/vantrix-player.vantrix");
    // The counterpart to the refused addresses below: dots, a hyphen and a plus before the @ are
    // allowed, so the check must not be tightened to letters alone.
    EXPECT_TRUE(Vantrix::FrameworkSettings::LoadFrom(SettingsWith(data, "supportEmail", "a.b-c+d@mail.example.org")));

    std::ifstream in(TEST_FIXTURES "/../../assets/config/online.json");
    nlohmann::json j = nlohmann::json::parse(in);
    // A missing key is refused as a whole; no default is filled in for it.
    j.erase("onlineCheckHost");
    std::ofstream(data.File("missing.json")) << j.dump();
    EXPECT_FALSE(Vantrix::FrameworkSettings::LoadFrom(data.File("missing.json")).has_value());
    EXPECT_FALSE(Vantrix::FrameworkSettings::LoadFrom(data.File("absent.json")).has_value());
}

// The file name needs a leading slash and no further folders, and two well-formed names are
// refused as well, so shape is not the only rule. The address must be plain: a "?cc=" part would
// add a field to a mailto link. The host stands alone, without a path, and may not be empty.
INSTANTIATE_TEST_SUITE_P(
    Values, FaultyFrameworkSettings,
    ::testing::Values(BadSetting{"frameworkPlayerFile", "/player.vantrix"},
                      BadSetting{"frameworkPlayerFile", "/settings.vantrix"},
                      BadSetting{"frameworkPlayerFile", "/../escape.vantrix"},
                      BadSetting{"frameworkPlayerFile", "/sub/dir.vantrix"},
                      BadSetting{"frameworkPlayerFile", "no-slash.vantrix"},
                      BadSetting{"supportEmail", "help@kestrelby.dev?cc=all@example.com"},
                      BadSetting{"supportEmail", "help@@kestrelby.dev"},
                      BadSetting{"supportEmail", "no-address"},
                      BadSetting{"onlineCheckHost", "kestrelby.dev/path"},
                      BadSetting{"onlineCheckHost", ""}));

TEST(UniversalEnum, HoldsTheEmptyTextAndTheConfiguredHost) {
    engine::Engine engine;
    EXPECT_EQ(Vantrix::UniversalEnum::String_Empty, "");
    EXPECT_EQ(Vantrix::UniversalEnum::WebHtml_isOnline(), "connectivitycheck.gstatic.com");
}

TEST(ExcuteFunction, CallsAfterTheDelayInGameTimeOnTheFrameworkManager) {
    // The manager's start reaches the test binary's own loopback studio, offline here.
    engine::Engine engine;
    game::RegisterGameTypes();
    engine::Application::SetReachabilityOverride(0);

    int calls = 0;
    {
        engine::LogCapture log;
        // Without a manager the call is dropped with an error and is not kept for later.
        GameUtils::ExcuteFunction([&] { ++calls; }, 0.5f);
        EXPECT_TRUE(log.Contains("no framework manager", engine::LogLevel::Error));
    }
    engine::GameObject::Create("Framework").AddComponent<Vantrix::VantrixManager>();
    GameUtils::ExcuteFunction([&] { ++calls; }, 0.5f);
    // The two callbacks add different amounts so that the total tells which ran: 10 means only
    // this one, 11 means both, and 12 would mean the dropped call had run too.
    GameUtils::excuteFunction([&] { calls += 10; });
    engine.RunFrame();
    EXPECT_EQ(calls, 10);
    // Half a second is 30 frames at 60 a second. After 1 + 28 frames the call is still waiting,
    // and the next frame brings it to 30.
    engine.RunFrames(28);
    EXPECT_EQ(calls, 10);
    engine.RunFrame();
    EXPECT_EQ(calls, 11);
    // Another second, longer than the delay, would show a call that repeats.
    engine.RunFrames(60);
    EXPECT_EQ(calls, 11);  // the call before the manager existed never runs
    // The override belongs to the application and not to this engine, so it is put back for the
    // tests that follow.
    engine::Application::SetReachabilityOverride(-1);
}

}  // namespace

namespace {

TEST(TestComponent, WithoutAnAdManagerItsActionOnlyLogs) {
    engine::Engine engine;
    // The leading colons are needed: a test body is a member of a class derived from
    // testing::Test, so a bare `Test` would name that base class instead of the component.
    auto& test = engine::GameObject::Create("Debug").AddComponent<::Test>();
    engine::LogCapture log;
    EXPECT_NO_THROW(test.TestCode());
    EXPECT_TRUE(log.Contains("no ad manager", engine::LogLevel::Error));
}

}  // namespace
