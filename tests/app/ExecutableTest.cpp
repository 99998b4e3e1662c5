/*
 * Runs the built game as a child process and judges it by its exit code, its printed output and
 * the files it leaves; a few tests instead drive engine::RunFrameLoop in this process and read the
 * calls a recorder component logged. Child-process tests that need files make a folder with
 * TempDir, pass paths inside it as flags, wait for the exit and only then read the results. The
 * in-process tests share the global CallLog and the process's signal handlers, so they clear the
 * log first and put the handlers back afterwards.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

using RunResult = testing_support::GameOutput;
using testing_support::RunningGame;
using testing_support::WaitForGame;

// Starts the game binary with args and an environment without any display; withDisplay gives it
// SDL's dummy video driver.
RunningGame StartGame(const std::vector<std::string>& args, bool withDisplay = false) {
    std::vector<std::string> add;
    if (withDisplay) add.push_back("SDL_VIDEODRIVER=dummy");
    return testing_support::StartGame(args, testing_support::EnvironmentWithoutDisplay({"SDL_VIDEODRIVER="}, add));
}

RunResult RunGame(const std::vector<std::string>& args, bool withDisplay = false) {
    return WaitForGame(StartGame(args, withDisplay));
}

fs::path TempDir(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders. The
    // folder is emptied first because a failed ASSERT returns before a test's own clean-up, and a
    // later process may get the same id.
    fs::path p = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

struct FlagCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    // A part of the expected output, not the whole of it, so surrounding wording may change
    // freely.
    const char* outputHas;
};

class ExecutableFlags : public ::testing::TestWithParam<FlagCase> {};

// The exit codes tell the outcomes apart: 0 for a flag that was answered, 2 for arguments that are
// refused, 1 for a valid command line that cannot run here, as with no display.
TEST_P(ExecutableFlags, ExitCodeAndMessage) {
    const FlagCase& c = GetParam();
    RunResult r = RunGame(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_NE(r.output.find(c.outputHas), std::string::npos) << r.output;
}

// The number cases each aim at a different check: "inf" and "nan" are not finite, 1e308 is finite
// but past 86400 seconds, and 9223372036854775807 still fits a signed 64-bit integer, so it has to
// be stopped by the upper bound rather than by the number parsing.
INSTANTIATE_TEST_SUITE_P(
    Flags, ExecutableFlags,
    ::testing::Values(FlagCase{"help", {"--help"}, 0, "--headless"},
                      FlagCase{"version", {"--version"}, 0, "0.1.0"},
                      FlagCase{"unknown_flag", {"--fly"}, 2, "unknown option: --fly"},
                      FlagCase{"bad_number", {"--headless", "--frames", "ten"}, 2, "invalid value for --frames"},
                      FlagCase{"negative_seconds", {"--headless", "--seconds", "-1"}, 2, "must not be negative"},
                      FlagCase{"endless_seconds", {"--headless", "--seconds", "inf"}, 2, "finite"},
                      FlagCase{"seconds_past_a_day", {"--headless", "--seconds", "1e308"}, 2, "at most 86400"},
                      FlagCase{"nan_seconds", {"--headless", "--seconds", "nan"}, 2, "not nan"},
                      FlagCase{"frames_past_a_day", {"--headless", "--frames", "9223372036854775807"}, 2,
                               "--frames must be at most"},
                      FlagCase{"missing_value", {"--headless", "--seed"}, 2, "missing value for --seed"},
                      FlagCase{"both_limits", {"--headless", "--frames", "1", "--seconds", "1"}, 2, "either"},
                      FlagCase{"no_display", {"--frames", "1"}, 1, "--headless"},
                      FlagCase{"missing_input_file", {"--headless", "--frames", "1", "--input", "/nonexistent/in.json"},
                               2, "--input /nonexistent/in.json"}),
    [](const auto& info) { return std::string(info.param.name); });

// The libraries the engine opens on first use stay out of the executable's own list, or every
// start would load them and their dependencies. The loader lists what it would load, without running
// the game.
TEST(ExecutableTest, TheLibrariesOpenedOnFirstUseAreNotLoadedAtStart) {
    RunResult r = WaitForGame(testing_support::StartGame(
        {}, testing_support::EnvironmentWithoutDisplay({}, {"LD_TRACE_LOADED_OBJECTS=1"})));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Guards the checks below: they look for absence, so an empty output would satisfy them all.
    ASSERT_NE(r.output.find("libSDL2-2.0.so.0"), std::string::npos) << r.output;  // the loader's list
    // The names carry no version suffix, so any version of these libraries in the list counts as
    // linked.
    for (const char* lazy : {"libSDL2_ttf", "libSDL2_mixer", "libcurl"})
        EXPECT_EQ(r.output.find(lazy), std::string::npos) << lazy << " is linked:\n" << r.output;
}

TEST(ExecutableTest, HeadlessRunWritesItsReport) {
    fs::path dir = TempDir("game-headless");
    fs::path report = dir / "r.json";
    // Headless time advances by a fixed 1/60 s per frame, so 5 seconds must give exactly 300
    // frames however fast the machine is.
    RunResult r = RunGame({"--headless", "--seconds", "5", "--data-dir", (dir / "data").string(), "--report",
                           report.string(), "--seed", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no report written";
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j.at("frames").get<long long>(), 300);
    EXPECT_DOUBLE_EQ(j.at("gameTime").get<double>(), 5.0);
    EXPECT_DOUBLE_EQ(j.at("unscaledTime").get<double>(), 5.0);
    EXPECT_FALSE(j.at("activeScene").get<std::string>().empty());
    EXPECT_TRUE(fs::exists(dir / "data" / "log.txt"));
    fs::remove_all(dir);
}

TEST(ExecutableTest, AFailedScreenshotStillWritesTheReport) {
    fs::path dir = TempDir("game-shot-fails");
    fs::path report = dir / "r.json";
    // The screenshot's parent folder does not exist, so writing it must fail. The run then ends
    // with 1, yet the report still has to hold all 3 frames.
    RunResult r = RunGame({"--headless", "--frames", "3", "--data-dir", (dir / "data").string(), "--screenshot",
                           (dir / "no-such-folder" / "s.png").string(), "--report", report.string()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("cannot write the screenshot"), std::string::npos) << r.output;
    std::ifstream in(report);
    ASSERT_TRUE(in) << "no report written";
    EXPECT_EQ(nlohmann::json::parse(in).at("frames").get<long long>(), 3);
    fs::remove_all(dir);
}

TEST(ExecutableTest, ABadInputScriptIsRefusedBeforeAnythingIsSaved) {
    fs::path dir = TempDir("game-bad-input");
    fs::path script = dir / "in.json";
    // 5e999 is valid JSON syntax but beyond the range of a double (about 1.8e308), hence the
    // "number overflow" expected below. The stream is a temporary, closed at the end of this
    // statement, so the script is fully on disk before the game starts.
    std::ofstream(script) << R"([{"action": "tap", "at": 5e999, "point": [1, 2]}])";
    RunResult r = RunGame({"--headless", "--frames", "3", "--data-dir", (dir / "data").string(), "--input",
                           script.string()});
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("--input " + script.string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("number overflow"), std::string::npos) << r.output;
    // The data folder's absence shows that the script was read before the folder was made.
    EXPECT_FALSE(fs::exists(dir / "data"));
    fs::remove_all(dir);
}

TEST(ExecutableTest, ADataFolderThatCannotBeMadeEndsTheRunNamingIt) {
    fs::path dir = TempDir("game-bad-data");
    fs::path file = dir / "a-file";
    std::ofstream(file) << "x";
    // A plain file in the way, as the folder itself or as one of its parents.
    for (const fs::path& folder : {file, file / "data"}) {
        RunResult r = RunGame({"--headless", "--frames", "3", "--data-dir", folder.string()});
        EXPECT_EQ(r.exitCode, 1) << r.output;
        // The message has to name the folder that was asked for, ending in "a-file/data" in the
        // second round, not just the plain file in its way.
        EXPECT_NE(r.output.find("data folder " + folder.string()), std::string::npos) << r.output;
    }
    fs::remove_all(dir);
}

class TerminationSignal : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignal, EndsTheRunAsClosingTheWindowDoes) {
    fs::path dir = TempDir("game-signal-" + std::to_string(GetParam()));
    fs::path data = dir / "data";
    fs::path report = dir / "r.json";
    // No frame or time limit is given, so only the signal ends this run.
    RunningGame game = StartGame({"--headless", "--data-dir", data.string(), "--report", report.string()});
    // kill() with 0 or a negative id addresses whole groups of processes, this test's own among
    // them, so a failed start must stop here.
    ASSERT_GT(game.pid, 0);
    // The log file opens after the handlers are in place; until then the signal would kill it.
    for (int i = 0; i < 2000 && !fs::exists(data / "log.txt"); ++i) usleep(5000);
    ASSERT_TRUE(fs::exists(data / "log.txt"));
    kill(game.pid, GetParam());
    RunResult r = WaitForGame(game);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(report)) << r.output;
    // The report alone would not prove an orderly end; the player file shows that the quit calls
    // ran as well.
    EXPECT_TRUE(fs::exists(data / "player.vantrix")) << "the quit-time save did not run\n" << r.output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return std::string(info.param == SIGINT ? "SIGINT" : "SIGTERM"); });

TEST(ExecutableTest, ATerminationSignalEndsTheLoopAfterTheFrameWithTheQuitCalls) {
    testing_support::CallLog.clear();
    engine::Engine e;
    auto& r = engine::GameObject::Create("Q").AddComponent<testing_support::CallRecorder>();
    // Must come before the loop: without the handler, the raise below would end the test process
    // itself.
    engine::QuitOnTerminationSignals();
    r.onUpdate = [&] {
        // raise() returns only after the handler has run, so the signal is already noted while
        // frame 3 is still being updated, and the loop must finish that frame.
        if (e.TimeData().frameCount == 3) raise(SIGTERM);
    };
    // The 1000 frames are a backstop: if the signal went unnoticed, the loop would still end and
    // the frame count below would fail.
    engine::RunFrameLoop(e, {1000, std::nullopt});
    EXPECT_TRUE(engine::TerminationSignalReceived());
    // The received mark does not belong to this engine but to the process, so it is cleared for
    // the loops that later tests run.
    engine::ClearTerminationSignal();
    signal(SIGINT, SIG_DFL);  // SIGTERM's handler reset itself when it ran
    EXPECT_EQ(e.TimeData().frameCount, 3);
    EXPECT_EQ(testing_support::CallLog.back(), "Q:Quit");
    EXPECT_TRUE(e.HasQuit());
}

TEST(ExecutableTest, ScreenshotFlagSavesTheLastFrameAsPng) {
    fs::path dir = TempDir("game-shot");
    fs::path shot = dir / "last.png";
    RunResult r = RunGame({"--headless", "--frames", "30", "--data-dir", (dir / "data").string(), "--screenshot",
                           shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(shot, std::ios::binary);
    // Zero-filled, so a missing or short file fails the comparison instead of reading undefined
    // bytes.
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with the byte 0x89 followed by the letters "PNG", so the comparison starts
    // at the second byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    fs::remove_all(dir);
}

TEST(ExecutableTest, ReachingTheRunLimitRunsTheQuitCalls) {
    testing_support::CallLog.clear();
    engine::Engine e;
    engine::GameObject::Create("Q").AddComponent<testing_support::CallRecorder>();
    // The second limit is in game seconds: 2.0 at 60 frames a second makes the 120 frames expected
    // below.
    engine::RunFrameLoop(e, {std::nullopt, 2.0});
    EXPECT_EQ(e.TimeData().frameCount, 120);
    // back() on an empty log would be undefined, so this check has to stop the test.
    ASSERT_FALSE(testing_support::CallLog.empty());
    EXPECT_EQ(testing_support::CallLog.back(), "Q:Quit");
    EXPECT_TRUE(e.HasQuit());
}

TEST(ExecutableTest, QuitDuringAFrameEndsTheLoopAfterThatFrame) {
    testing_support::CallLog.clear();
    engine::Engine e;
    auto& r = engine::GameObject::Create("Q").AddComponent<testing_support::CallRecorder>();
    r.onUpdate = [&] {
        if (e.TimeData().frameCount == 3) e.RequestQuit();
    };
    engine::RunFrameLoop(e, {1000, std::nullopt});
    EXPECT_EQ(e.TimeData().frameCount, 3);
    EXPECT_EQ(testing_support::CallLog.back(), "Q:Quit");
    // The request and the end of the loop must not each cause a quit call.
    EXPECT_EQ(std::count(testing_support::CallLog.begin(), testing_support::CallLog.end(), "Q:Quit"), 1);
}

}  // namespace

namespace {

// A file that cannot be opened gives an empty result, not an error.
std::vector<char> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ExecutableTest, EightSecondsFromAnEmptyFolderEndAtHomeWithADefaultPlayerFile) {
    fs::path dir = TempDir("game-first-run");
    fs::path data = dir / "D";
    fs::path report = dir / "r.json";
    RunResult first = RunGame({"--headless", "--seconds", "8", "--data-dir", data.string(), "--report", report.string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j.at("activeScene").get<std::string>(), "HomeScene");
    // The quit saved a fresh record: byte for byte what .NET writes for the defaults.
    EXPECT_EQ(FileBytes(data / "player.vantrix"), FileBytes(fs::path(TEST_FIXTURES) / "nrbf/userdata_default.bin"));
    // A first launch must say that it found no save; the second run, on the same folder, must find
    // the one this run wrote on quitting.
    EXPECT_NE(first.output.find("Saved file not found in "), std::string::npos);

    RunResult second = RunGame({"--headless", "--seconds", "1", "--data-dir", data.string()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("Saved file found in " + (data / "player.vantrix").string()), std::string::npos)
        << second.output;
    fs::remove_all(dir);
}

}  // namespace
