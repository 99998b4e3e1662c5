/*
 * Checks the game's sounds by measuring their samples: loudness, length, beeps and how music loops
 * join. SoundRecipes renders the recipe files straight from the assets folder, without a scene.
 * The SoundTable tests load the home scene and look up rows of its SoundManager by name. The names
 * come from kEffects and kMusic, 19 and 7, which together must match the table's 26 rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecipe.h"
#include "engine/audio/AudioSynthesizer.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/SoundManager.h"

namespace {

namespace fs = std::filesystem;

// Effects are held to a minimum peak and music to a clean loop, so a new name goes into the list
// whose checks fit it, and the totals of 26 change with it.
const std::vector<std::string> kEffects = {
    GameConfig::DIE,  GameConfig::END_TIME,        GameConfig::GUN,         GameConfig::KISS,
    GameConfig::MELEE_BAT, GameConfig::NOTI,       GameConfig::PLAY,        GameConfig::PRESTART,
    GameConfig::PUNCH, GameConfig::RADAR_COUNTDOWN, GameConfig::READY,      GameConfig::SLAP,
    GameConfig::METEORI_TRAIL, GameConfig::DATE,   GameConfig::SPACEROCKET, GameConfig::EARTH_EXPLOSION,
    GameConfig::UNLOCK_NEW_ENDING, GameConfig::CAR_PUNCH, GameConfig::TAP};
const std::vector<std::string> kMusic = {GameConfig::BGM_HOME,   GameConfig::BGM_INGAME, GameConfig::PRESTART_CUTSCENE,
                                         GameConfig::BGM_ENDING, GameConfig::HEAVEN,     GameConfig::HOME_BGM,
                                         GameConfig::INGAME};

constexpr double kFullScale = 32767.0;

double Peak(const engine::AudioClip& clip) {
    int peak = 0;
    // Widened to int before taking the absolute value, because 32768, the size of the lowest
    // 16-bit sample, does not fit in 16 bits. A clip without samples peaks at 0.
    for (std::int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / kFullScale;
}

TEST(SoundRecipes, EveryRecipeRendersBelowFullScaleAndIsHeard) {
    engine::Engine engine;
    const fs::path folder = fs::path(engine::Application::AssetsPath()) / "audio";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++count;
        const engine::AudioClip clip =
            engine::AudioSynthesizer::Render(engine::AudioRecipe::FromFile(entry.path().string()), "clip");
        const double peak = Peak(clip);
        // Headroom below clipping, and loud enough to be heard at the default volume.
        EXPECT_LT(peak, 0.95) << entry.path().filename();
        EXPECT_GT(peak, 0.2) << entry.path().filename();
    }
    // Without this, an empty folder would pass with nothing checked.
    EXPECT_GT(count, 0);
}

// The game's home scene, with the sound manager its prefab places.
class SoundTable : public ::testing::Test {
protected:
    SoundTable() {
        // The engine member already exists here, as members are built before the constructor body.
        // The types must be registered before the scene that uses them is loaded.
        game::RegisterGameTypes();
        engine::SceneLoader::LoadScene("HomeScene");
        sounds = SoundManager::Instance.Get();
    }
    // Gives the first row with that name, or null. It reads through sounds, so each test first
    // asserts that the manager was found.
    const Sound* Row(const std::string& name) const {
        for (const Sound& s : sounds->sounds)
            if (s.name == name) return &s;
        return nullptr;
    }
    engine::Engine engine;
    SoundManager* sounds = nullptr;
};

TEST_F(SoundTable, EveryEffectPeaksAtLeastHalfFullScale) {
    ASSERT_NE(sounds, nullptr);
    for (const std::string& name : kEffects) {
        const Sound* row = Row(name);
        ASSERT_TRUE(row && row->clip) << name;
        const double peak = Peak(*row->clip);
        // Stricter than the 0.2 asked of the recipes, as these are the clips as the table holds
        // them.
        EXPECT_GE(peak, 0.5) << name;
    }
}

TEST_F(SoundTable, TheRadarCountdownBeepsThroughTheBombsFourSecondFlight) {
    ASSERT_NE(sounds, nullptr);
    const Sound* row = Row(GameConfig::RADAR_COUNTDOWN);
    ASSERT_TRUE(row && row->clip);
    const engine::AudioClip& clip = *row->clip;
    EXPECT_NEAR(clip.Length(), 4.0, 0.05);
    // Heard in each second of the flight, faster in the last.
    const auto& samples = clip.Samples();
    // Samples per second over all channels together, so 0.02 * rate spans 20 ms of the interleaved
    // data whatever the channel count.
    const double rate = static_cast<double>(samples.size()) / clip.Length();
    int onsets = 0;
    bool loud = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        const bool now = std::abs(static_cast<int>(samples[i])) > 0.25 * kFullScale;
        // A beep counts once, when the level passes a quarter of full scale after quiet. The wave
        // dips below that many times within a beep, and loud stays set through those dips.
        if (now && !loud) ++onsets;
        if (now) loud = true;
        // A beep ends once 20 ms pass quietly.
        if (!now && loud && i + static_cast<size_t>(0.02 * rate) < samples.size()) {
            bool quiet = true;
            for (size_t j = i; j < i + static_cast<size_t>(0.02 * rate); ++j)
                if (std::abs(static_cast<int>(samples[j])) > 0.25 * kFullScale) quiet = false;
            if (quiet) loud = false;
        }
    }
    EXPECT_GE(onsets, 7) << "three beeps a second apart, then four quick ones";
}

TEST_F(SoundTable, EverySoundNameHasAClipOfItsOwn) {
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(kEffects.size() + kMusic.size(), 26u);
    std::set<std::string> clips;
    for (const auto* names : {&kEffects, &kMusic})
        for (const std::string& name : *names) {
            const Sound* row = Row(name);
            ASSERT_NE(row, nullptr) << name;
            ASSERT_NE(row->clip, nullptr) << name;
            EXPECT_GT(row->clip->Length(), 0.02) << name;
            EXPECT_FLOAT_EQ(row->volume, 1.0f) << name;
            // A set keeps equal names once, so two sounds sharing a clip would leave fewer than 26
            // entries.
            clips.insert(row->clip->Name());
        }
    EXPECT_EQ(clips.size(), 26u);
    // The table has no rows beyond the listed names, so a sound added to it must also be listed
    // here.
    EXPECT_EQ(sounds->sounds.size(), 26u);
    // Looping belongs to the source, not the clip, and neither source may start by itself when the
    // scene loads.
    EXPECT_TRUE(sounds->longSource->loop);
    EXPECT_FALSE(sounds->longSource->playOnAwake);
    EXPECT_FALSE(sounds->sortSource->playOnAwake);
}

TEST_F(SoundTable, MusicLoopsMeetAtTheSeam) {
    ASSERT_NE(sounds, nullptr);
    for (const std::string& name : kMusic) {
        const engine::AudioClip& clip = *Row(name)->clip;
        EXPECT_GE(clip.Length(), 4.0) << name;
        const auto& samples = clip.Samples();
        const std::size_t channels = static_cast<std::size_t>(clip.Channels());
        const std::size_t frames = clip.FrameCount();
        for (std::size_t c = 0; c < channels; ++c) {
            const double first = samples[c] / kFullScale;
            // Samples are interleaved, so channel c of frame f sits at f * channels + c. In a
            // stereo clip of 1000 frames, the last sample of channel 0 is at 999 * 2 = 1998.
            const double last = samples[(frames - 1) * channels + c] / kFullScale;
            // The end leads into the start with no step a listener hears as a click.
            EXPECT_LT(std::abs(last - first), 0.01) << name << " channel " << c;
            double tail = 0;
            // 441 frames are 10 ms at 44.1 kHz. The count is unsigned, so the clip needs at least
            // that many frames. The seam check looks at two samples only, while this one keeps the
            // whole end of the clip quiet.
            for (std::size_t f = frames - 441; f < frames; ++f)
                tail = std::max(tail, std::abs(samples[f * channels + c] / kFullScale));
            EXPECT_LT(tail, 0.05) << name << " channel " << c << ": the last 10 ms";
        }
    }
}

}  // namespace
