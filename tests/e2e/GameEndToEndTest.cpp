// Whole plays through the built executable: headless, scripted taps, the run report and the saved
// files, on the fixed clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
    nlohmann::json report;
};

// One headless run of the game on a data folder with a script of taps; the report is read back.
GameRun PlayGame(const fs::path& dir, const fs::path& data, const std::string& script, double seconds) {
    const fs::path report = dir / "report.json";
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--data-dir",
                                  data.string(), "--input", (fs::path(TEST_FIXTURES) / "game/endings" / script).string(),
                                  "--report", report.string()};
    // The local ad networks never fill: no full-screen ad covers the scripted taps.
    const std::string noFill = std::string("KESTRELBY_AD_NETWORKS=") + TEST_FIXTURES + "/services/no-fill.json";
    testing_support::GameOutput game =
        testing_support::RunGame(args, testing_support::EnvironmentWithoutDisplay({"KESTRELBY_AD_NETWORKS="}, {noFill}));
    return GameRun{game.exitCode, game.output, testing_support::ReadJsonFile(report)};
}

// From an empty data folder: start on the home menu, skip the intro, close the how-to-play panel,
// let the clock run out; the fall-back ending plays, is unlocked and saved, and home returns. The
// next launch's game goes straight to play and asks for an interstitial after the sequence.
TEST(GameEndToEndTest, AFirstGameUnlocksTheFallBackEndingAndTheNextAsksForAnInterstitial) {
    const fs::path dir = fs::temp_directory_path() / ("game-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path data = dir / "data";

    GameRun first = PlayGame(dir, data, "first-game.input.json", 82);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(first.report.is_object()) << first.output;
    EXPECT_EQ(first.report.at("activeScene"), "HomeScene") << first.output;
    EXPECT_EQ(first.report.at("unlockedEndings"), nlohmann::json::array({"NormalEnd"}));
    EXPECT_FALSE(first.report.contains("gamePlayState"));  // no game scene is active
    const nlohmann::json save = testing_support::ReadJsonFile(data / "save.json");
    EXPECT_EQ(save.at("UnlockedEndings").at("strings"), nlohmann::json::array({"NormalEnd"}));
    EXPECT_EQ(save.at("Firstcutscene").at("bool"), true);
    EXPECT_EQ(save.at("FirstGame").at("bool"), false);
    EXPECT_EQ(first.report.at("ads").at("interstitialRequests"), 0);  // the very first ending asks for none
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;

    GameRun second = PlayGame(dir, data, "second-game.input.json", 75);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.report.at("activeScene"), "MainScene");
    EXPECT_EQ(second.report.at("gamePlayState"), "EndGame");
    EXPECT_EQ(second.report.at("trackingValues").at("KillHuman"), 0);
    EXPECT_EQ(second.report.at("ads").at("interstitialRequests"), 1) << second.report.dump();
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
    fs::remove_all(dir);
}

}  // namespace
