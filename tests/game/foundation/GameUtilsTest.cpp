/*
 * Runs LoadSDKSettings against different pairs of a saved settings file and an assets folder, and
 * compares the record and the log. Each case first fills its data folder, then starts an Engine on
 * those folders, registers the game types and opens the log capture, all before the load. The
 * saved file comes first, then the static config asset, then the built-in defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/foundation/GameUtils.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;

namespace {

namespace fs = std::filesystem;

struct SettingsCase {
    // Used in the data folder's name and as the test's name suffix, so it may hold only letters,
    // digits and underscores.
    const char* name;
    const char* assets;        // assets folder under the fixtures, or "" for the game's own
    const char* settingsFile;  // fixture copied to settings.vantrix, or "" for none
    // When false, the title, desc and required fields are not looked at.
    bool expectRecord;
    const char* title;
    const char* desc;
    bool required;
    const char* logLine;  // a line the call writes
};

class SdkSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SdkSettings, ComeFromTheFileOrTheAssetOrTheDefaults) {
    const SettingsCase& c = GetParam();
    DataFolder data(std::string("settings-") + c.name);
    if (*c.settingsFile)
        fs::copy_file(std::string(TEST_FIXTURES) + "/" + c.settingsFile, data.File("settings.vantrix"));
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    if (*c.assets) config.assetsDir = std::string(TEST_FIXTURES) + "/game/" + c.assets;
    engine::Engine e(std::move(config));
    game::RegisterGameTypes();
    engine::LogCapture log;

    auto settings = Vantrix::GameUtils::LoadSDKSettings();
    // Stops here on a mismatch, so the block below cannot read an empty optional.
    ASSERT_EQ(settings.has_value(), c.expectRecord);
    if (c.expectRecord) {
        EXPECT_EQ(settings->notificationTitle, c.title);
        EXPECT_EQ(settings->notificationDesc, c.desc);
        EXPECT_EQ(settings->isInternetConnectionRequired, c.required);
    }
    // The log tells the sources apart where the values cannot: no_file_no_asset and
    // file_wins_over_asset expect the same texts, one from the defaults and one from the file.
    EXPECT_TRUE(log.Contains(c.logLine)) << c.logLine;
    if (std::string(c.name) == "no_file_no_asset") {
        EXPECT_FALSE(log.Contains("Static config: "));
    }
}

// A file that is present but unusable ends the search: file_of_another_class and damaged_file give
// no record at all, with no falling back to the asset or the defaults.
INSTANTIATE_TEST_SUITE_P(
    Sources, SdkSettings,
    ::testing::Values(
        SettingsCase{"no_file_no_asset", "bare-assets", "", true, "We miss you, hero", "Come back and fight!!", false,
                     "Generate Zero Data"},
        SettingsCase{"asset_requires_connection", "required-assets", "", true, "Online only", "Connect to play", true,
                     "Static config: True"},
        SettingsCase{"game_asset", "", "", true, "The sky is still falling",
                     "One more minute to make it count. Come back and play!", false, "Static config: False"},
        SettingsCase{"file_wins_over_asset", "required-assets", "nrbf/vantgameconfig_default.bin", true,
                     "We miss you, hero", "Come back and fight!!", false, "Saved file found in "},
        SettingsCase{"file_requiring", "bare-assets", "nrbf/vantgameconfig_required.bin", true, "Hi", "Back soon", true,
                     "Saved file found in "},
        SettingsCase{"file_of_another_class", "bare-assets", "nrbf/userdata_default.bin", false, "", "", false,
                     "Saved file found in "},
        SettingsCase{"damaged_file", "bare-assets", "game/bare-assets/config/saved-records.json", false, "", "", false,
                     "cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
