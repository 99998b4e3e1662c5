// Whole plays through the built executable: headless, scripted taps, the run report and the saved
// files, on the fixed clock.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string output;
    nlohmann::json report;
};

// One headless run of the game on a data folder with a script of taps; the report is read back.
GameRun PlayGame(const fs::path& dir, const fs::path& data, const std::string& script, double seconds) {
    const fs::path out = dir / "output.txt";
    const fs::path report = dir / "report.json";
    std::vector<std::string> args{GAME_BINARY, "--headless", "--seconds", std::to_string(seconds), "--data-dir",
                                  data.string(), "--input", (fs::path(TEST_FIXTURES) / "game/endings" / script).string(),
                                  "--report", report.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0) continue;
        envStore.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& v : envStore) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    GameRun run;
    pid_t pid;
    if (posix_spawn(&pid, GAME_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    run.output = ss.str();
    std::ifstream reportIn(report);
    if (reportIn) run.report = nlohmann::json::parse(reportIn, nullptr, false);
    return run;
}

nlohmann::json SaveFile(const fs::path& data) {
    std::ifstream in(data / "save.json");
    return nlohmann::json::parse(in, nullptr, false);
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
    const nlohmann::json save = SaveFile(data);
    EXPECT_EQ(save.at("UnlockedEndings").at("strings"), nlohmann::json::array({"NormalEnd"}));
    EXPECT_EQ(save.at("Firstcutscene").at("bool"), true);
    EXPECT_EQ(save.at("FirstGame").at("bool"), false);
    EXPECT_EQ(first.output.find("asking for an interstitial"), std::string::npos);  // the first ending asks for none
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;

    GameRun second = PlayGame(dir, data, "second-game.input.json", 75);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.report.at("activeScene"), "MainScene");
    EXPECT_EQ(second.report.at("gamePlayState"), "EndGame");
    EXPECT_EQ(second.report.at("trackingValues").at("KillHuman"), 0);
    EXPECT_NE(second.output.find("GameEndingManager: asking for an interstitial before the ending"), std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
    fs::remove_all(dir);
}

}  // namespace
