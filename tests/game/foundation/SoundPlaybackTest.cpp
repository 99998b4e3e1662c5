/*
 * Runs the whole game from launch to the home scene with a volume saved beforehand, then checks
 * that the scene's own sound manager has loaded it and plays the real clips through the right
 * sources. One engine writes the record and is gone before the game starts a second one on the
 * same folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "game/flow/GameConfig.h"
#include "game/flow/UserData.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SoundManager.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

// The engine is local, so it is destroyed on return and the launch that follows reads the record
// from disk, not from memory.
void SaveRecord(const DataFolder& data, const UserData& record) {
    engine::EngineConfig config;
    config.dataDir = data.Path().string();
    engine::Engine engine(std::move(config));
    Lumeno::GameUtility::SavePlayerData(record);
}

TEST(SoundPlayback, TheHomeSceneSoundsThroughTheRecordingBackendAtTheSavedVolume) {
    DataFolder data("sound-playback");
    UserData saved;
    saved.soundVolume = 0.3f;
    SaveRecord(data, saved);

    GameLaunch game(data);
    ASSERT_GT(game.StepUntilScene("HomeScene", 1200), 0);
    game.Step();  // the sound manager's first frame
    SoundManager* sounds = SoundManager::Instance.Get();
    ASSERT_NE(sounds, nullptr);
    EXPECT_FLOAT_EQ(sounds->SoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sounds->longSource->volume, 0.3f);

    auto& device = game.Engine().Service<engine::AudioDevice>();
    ASSERT_TRUE(device.IsSilent());
    // Drops whatever the scenes recorded on the way here, so that indexes 0 and 1 below are the
    // two plays made next.
    device.ClearRecorded();
    SoundManager::PlayEffect(GameConfig::TAP);
    SoundManager::PlayMusic(GameConfig::BGM_HOME);
    const auto& plays = device.Recorded();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "tap");
    EXPECT_EQ(plays[0].source, "SFX Source");
    EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_EQ(plays[1].clip, "bgm-home");
    EXPECT_EQ(plays[1].source, "BGM Source");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.3f);
    EXPECT_TRUE(plays[1].loop);
}

}  // namespace
