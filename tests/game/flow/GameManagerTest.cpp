/*
 * Launches the whole game on a data folder of its own and steps it frame by frame, checking what
 * the game manager does from start to quit: loading or replacing the saved player record, timing
 * the splash and the scene changes, and saving on pause, resume and quit. GameLaunch runs the
 * start-up, so anything the manager must find, such as a saved or damaged file, has to be in the
 * folder before it is made, and so does a LogCapture meant to hear the start-up. The frame counts
 * assume a fixed clock of 60 frames per second. Two tests build a bare engine instead, to get a
 * scene without the overlay or without a manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/Preferences.h"
#include "game/flow/GameManager.h"
#include "game/foundation/GameUtility.h"
#include "game/screens/SplashCanvasController.h"
#include "game/services/GX_AdManager.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

// A limit in frames, about 33 s of game time. A normal launch needs 395, so only one that hangs
// runs into it.
constexpr long long kEnough = 2000;

// Decodes the saved file the way the game stores it. A file that can't be decoded fails the test
// through the EXPECT but still returns a default record, so the comparisons that follow can run.
// That EXPECT matters where the caller expects defaults, as the returned record would match them
// anyway.
UserData ReadPlayerFile(const DataFolder& data) {
    std::ifstream in(data.File("player.vantrix"), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto record = UserData::FromNrbf(engine::NrbfReader().Read(bytes));
    EXPECT_TRUE(record);
    return record.value_or(UserData{});
}

TEST(GameManagerTest, FirstLaunchStartsFreshAndOpensHomeWhenTheWaitsAreOver) {
    DataFolder data("first-launch");
    // Made before the launch, because the message about the saved file is logged while GameLaunch
    // is being constructed.
    engine::LogCapture log;
    GameLaunch game(data);
    EXPECT_TRUE(log.Contains("Saved file not found in " + data.File("player.vantrix") + " Generate Zero Data",
                             engine::LogLevel::Warning));
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->GetUserData(), UserData{});

    // 0.5 s (frame 31) and the record (32), the interstitial wait of 2 s (151), seven app-open waits
    // of 0.5 s (361), 0.5 s more (391), the bar's last 0.2 in three frames, its flag a frame later
    // (394), and the activation in the frame the routine sees the flag.
    long long active = game.StepUntilScene("HomeScene", kEnough);
    EXPECT_EQ(active, 395);
    // The fallback asked for is 1, so reading 0 proves that the launch stored the value.
    EXPECT_EQ(engine::Preferences::GetInt("FirstOpenApp", 1), 0);
    EXPECT_EQ(GX_AdManager::Instance->showOAARequests, 0);
    // The long-lived objects came along; the bar finished its run.
    EXPECT_TRUE(SplashCanvasController::Instance->isCanvasLoadDone);
    EXPECT_FLOAT_EQ(SplashCanvasController::Instance->CurrentProgress(), 1.0f);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST(GameManagerTest, HomeOpensOnlyAfterTheBarHasReportedItsEnd) {
    DataFolder data("bar-first");
    GameLaunch game(data);
    // -1 means not seen yet. Frame numbers are recorded the first time each event is seen.
    long long barDone = -1, home = -1;
    game.StepUntil([&] {
        // Both events are looked for after the same frame. Had they come together, the two numbers
        // would be equal and the strict comparison below would fail.
        if (barDone < 0 && SplashCanvasController::Instance->isCanvasLoadDone) barDone = game.Frame();
        if (game.ActiveScene() == "HomeScene") home = game.Frame();
        return home >= 0;
    }, kEnough);
    ASSERT_GT(barDone, 0);
    EXPECT_LT(barDone, home);
    // The overlay hides itself one frame after reporting its end.
    game.Step();
    game.Step();
    EXPECT_FALSE(SplashCanvasController::Instance->loadingHolder->ActiveSelf());
}

TEST(GameManagerTest, LaterLaunchReadsTheFileAndAsksForOneAppOpenAd) {
    DataFolder data("later-launch");
    {
        // The first launch lives in its own block, so its engine is gone before the second one
        // starts on the same folder.
        GameLaunch first(data);
        ASSERT_GT(first.StepUntilScene("HomeScene", kEnough), 0);
        // Quitting writes the player file, which is what makes the next launch a later one.
        first.Engine().RequestQuit();
    }
    ASSERT_TRUE(std::filesystem::exists(data.File("player.vantrix")));
    engine::LogCapture log;
    GameLaunch second(data);
    EXPECT_TRUE(log.Contains("Saved file found in " + data.File("player.vantrix"), engine::LogLevel::Info));
    // The same frame as on a first launch: asking for the ad does not lengthen the splash.
    EXPECT_EQ(second.StepUntilScene("HomeScene", kEnough), 395);
    EXPECT_EQ(GX_AdManager::Instance->showOAARequests, 1);
}

TEST(GameManagerTest, PauseSavesResumeSavesAndAsksQuitSaves) {
    DataFolder data("pause-resume");
    GameLaunch game(data);
    game.StepUntilScene("HomeScene", kEnough);
    std::filesystem::path file = data.File("player.vantrix");
    // The launch may have asked for ads already, so the later checks compare against this count
    // and not against zero.
    int requestsBefore = GX_AdManager::Instance->showOAARequests;

    // Each step changes a different field and then reads the file, so every one of the three saves
    // is proved on its own. 0.25 has an exact float form, which allows the plain comparison.
    GameManager::Instance->GetUserData().soundVolume = 0.25f;
    game.Engine().SetApplicationPaused(true);
    EXPECT_EQ(GX_AdManager::Instance->showOAARequests, requestsBefore);
    EXPECT_EQ(ReadPlayerFile(data).soundVolume, 0.25f);

    GameManager::Instance->GetUserData().gameIndex = 9;
    game.Engine().SetApplicationPaused(false);
    EXPECT_EQ(GX_AdManager::Instance->showOAARequests, requestsBefore + 1);
    EXPECT_EQ(ReadPlayerFile(data).gameIndex, 9);

    GameManager::Instance->GetUserData().numGameLose = 4;
    game.Engine().RequestQuit();
    // The volume set before the pause is still there: a save writes the whole record, not just the
    // latest change.
    UserData saved = ReadPlayerFile(data);
    EXPECT_EQ(saved.numGameLose, 4);
    EXPECT_EQ(saved.soundVolume, 0.25f);
}

TEST(GameManagerTest, SceneChangeCompletesFromAPausedGame) {
    DataFolder data("scene-change");
    GameLaunch game(data);
    ASSERT_GT(game.StepUntilScene("HomeScene", kEnough), 0);
    // With game time frozen, the loading routine can only finish if its waits do not depend on the
    // time scale. The scale must also be back at 1 when the new scene is active.
    engine::Time::SetTimeScale(0);
    long long start = game.Frame();
    GameManager::Instance->LoadScene("MainScene");
    long long active = game.StepUntilScene("MainScene", kEnough);
    ASSERT_GT(active, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // 0.5 s, 0.5 s, then the bar fills its last 0.2 at 5 per second and reports one frame later.
    EXPECT_EQ(active - start, 64);
}

TEST(GameManagerTest, LoadingByBuildIndexSwitchesAtOnceWithoutTheOverlay) {
    DataFolder data("by-index");
    GameLaunch game(data);
    ASSERT_GT(game.StepUntilScene("HomeScene", kEnough), 0);
    engine::LogCapture log;
    // An index without a scene is only logged. The valid request that follows shows that the
    // failed one does not block later loading.
    GameManager::Instance->LoadScene(7);
    EXPECT_TRUE(log.Contains("no scene at build index 7", engine::LogLevel::Error));
    long long start = game.Frame();
    GameManager::Instance->LoadScene(2);
    // Loading runs in the background. Waiting for it here makes the switch fall on the next frame
    // however fast the machine is.
    engine::SceneLoader::WaitForBackgroundWork();
    EXPECT_EQ(game.StepUntilScene("MainScene", 10), start + 1);
    EXPECT_FALSE(SplashCanvasController::Instance->loadingHolder->ActiveSelf());
}

TEST(GameManagerTest, ASecondManagerInALaterSceneDestroysItself) {
    DataFolder data("duplicate");
    GameLaunch game(data);
    game.StepUntilScene("HomeScene", kEnough);
    GameManager* first = GameManager::Instance.Get();
    auto& other = engine::GameObject::Create("Another GameManager");
    // A Ref turns empty once its object is destroyed, so it can be asked after the step, when a
    // plain reference to the object could no longer be used.
    engine::Ref<engine::GameObject> otherRef(other);
    other.AddComponent<GameManager>();
    game.Step();
    EXPECT_FALSE(otherRef);
    // The manager that came first must stay the instance; the newcomer may not take its place even
    // for the frame in which it exists.
    EXPECT_EQ(GameManager::Instance.Get(), first);
}

TEST(GameManagerTest, AFirstSceneWithoutTheOverlayLogsInsteadOfCrashing) {
    DataFolder data("no-overlay");
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    engine::Engine e(std::move(config));
    engine::LogCapture log;
    // The manager is created in a bare engine, without the start-up that GameLaunch performs, so
    // there is no overlay for it to find.
    engine::GameObject::Create("Manager").AddComponent<GameManager>();
    e.RunFrames(10);
    EXPECT_TRUE(log.Contains("the first scene has no loading overlay", engine::LogLevel::Error));
}

// The name becomes part of both the data folder and the test's name, so it must be unique and use
// only letters, digits and underscores.
struct DamagedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class DamagedPlayerFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPlayerFile, IsKeptAsideAndTheGameStartsFresh) {
    DataFolder data(std::string("damaged-") + GetParam().name);
    {
        std::ofstream out(data.File("player.vantrix"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(GetParam().bytes.data()),
                  static_cast<std::streamsize>(GetParam().bytes.size()));
    }
    engine::LogCapture log;
    GameLaunch game(data);
    // Only the path and the level are checked, as the reason given differs from one kind of damage
    // to the next.
    EXPECT_TRUE(log.Contains(data.File("player.vantrix"), engine::LogLevel::Error));
    EXPECT_EQ(GameManager::Instance->GetUserData(), UserData{});
    EXPECT_GT(game.StepUntilScene("HomeScene", kEnough), 0);
    // The unreadable file sits beside the new one, untouched.
    bool keptAside = false;
    // The name under which the file is kept is not fixed, so the folder is searched by prefix. The
    // dot at the end of the prefix leaves out player.vantrix itself.
    for (auto& entry : std::filesystem::directory_iterator(data.Path()))
        if (entry.path().filename().string().rfind("player.vantrix.", 0) == 0) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<std::uint8_t> kept{std::istreambuf_iterator<char>(in), {}};
            keptAside = kept == GetParam().bytes;
        }
    EXPECT_TRUE(keptAside);
    game.Engine().RequestQuit();
    // The quit has written a new, readable file under the normal name, so the damage does not come
    // back at the next launch.
    EXPECT_EQ(ReadPlayerFile(data), UserData{});
}

TEST(GameManagerTest, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    DataFolder data("damaged-no-aside");
    const std::string damaged = "not a player record";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(data.File("player.vantrix"), std::ios::binary) << damaged;
    // Every name the file could be kept under is taken.
    for (int n = 1; n < 10000; ++n) std::ofstream(data.File("player.vantrix.unreadable-" + std::to_string(n)));
    engine::LogCapture log;
    {
        GameLaunch game(data);
        EXPECT_TRUE(log.Contains("could not be kept aside", engine::LogLevel::Error));
        EXPECT_EQ(GameManager::Instance->GetUserData(), UserData{});
        // A change that saves at once, a pause and the quit: none may reach the disk.
        GameManager::Instance->SetGameIndex(3);
        game.Engine().SetApplicationPaused(true);
        // The quit happens while the launch is still alive, and the file is read only after the
        // block, so a save during shutdown would be caught as well.
        game.Engine().RequestQuit();
    }
    EXPECT_TRUE(log.Contains("is not written: the unreadable one could not be kept aside", engine::LogLevel::Error));
    std::ifstream in(data.File("player.vantrix"), std::ios::binary);
    // Compared byte for byte: the damaged file is the only copy of the player's data, so losing
    // the new game's changes is preferred to replacing it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

TEST(GameManagerTest, CallsWithoutAManagerLogAndDoNothing) {
    DataFolder data("without-instance");
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    engine::Engine e(std::move(config));
    engine::LogCapture log;
    ASSERT_FALSE(GameManager::Instance);
    bool ran = false;
    // The text names the action and is put into the log message. The false result tells the caller
    // that its function was not run.
    EXPECT_FALSE(GameManager::WithInstance("reading the money", [&](GameManager&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("There is no game manager in this scene; reading the money is ignored",
                             engine::LogLevel::Error));
    GameManager::LoadSceneOnInstance("HomeScene");
    // A few frames are run so that a load which had been started in spite of the missing manager
    // would get its chance.
    e.RunFrames(3);
    EXPECT_TRUE(log.Contains("loading scene 'HomeScene' is ignored", engine::LogLevel::Error));
}

TEST(GameManagerTest, CallsWithAManagerRunOnIt) {
    DataFolder data("with-instance");
    GameLaunch game(data);
    game.StepUntilScene("HomeScene", kEnough);
    GameManager* seen = nullptr;
    // The function runs before WithInstance returns, so a local captured by reference can be read
    // on the next line.
    EXPECT_TRUE(GameManager::WithInstance("a test call", [&](GameManager& m) { seen = &m; }));
    EXPECT_EQ(seen, GameManager::Instance.Get());
    GameManager::LoadSceneOnInstance("MainScene");
    EXPECT_GT(game.StepUntilScene("MainScene", kEnough), 0);
}

// Returns the whole content of a stored sample record, so that a damaged file can be made from
// real data.
std::vector<std::uint8_t> FixtureBytes(const char* name) {
    std::ifstream in(std::string(TEST_FIXTURES) + "/nrbf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPlayerFile,
    ::testing::Values(DamagedCase{"garbage", {0x42, 0x13, 0x00, 0x07}},
                      DamagedCase{"cut_short", [] {
                                      // Half of a real record begins correctly and then breaks
                                      // off, so the reader fails midway and not at the first
                                      // bytes.
                                      auto b = FixtureBytes("userdata_default.bin");
                                      b.resize(b.size() / 2);
                                      return b;
                                  }()},
                      DamagedCase{"another_class", FixtureBytes("vantgameconfig_default.bin")},
                      DamagedCase{"empty", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
